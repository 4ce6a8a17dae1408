// The history as a CSV file (index,date,n1,n2,n3,n4,n5), the form of --dump-history and of
// the user's store. Dates come from the draw schedule. The text is made in pieces of a few
// hundred kilobytes, so that no whole copy of a large history's text is ever held.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string_view>
#include <vector>

#include "history/draw.h"

namespace quintalis {

inline constexpr std::string_view kHistoryCsvHeader = "index,date,n1,n2,n3,n4,n5";

// Hands the text to `sink` piece by piece, in order. Stops and returns false as soon as
// `sink` returns false.
bool FormatHistoryCsv(const std::vector<Draw>& archive,
                      const std::function<bool(std::string_view)>& sink);
void WriteHistoryCsv(const std::vector<Draw>& archive, std::ostream& out);
// The length of that text, found without making it; and a bound on it that costs nothing.
std::uint64_t HistoryCsvBytes(const std::vector<Draw>& archive);
std::uint64_t HistoryCsvBytesAtMost(std::size_t draws);
// Straight to a file descriptor (standard output for --dump-history); false with errno set
// when a write fails.
bool WriteHistoryCsv(const std::vector<Draw>& archive, int fd);

// Writes all of `bytes`, going on after short writes and interruptions; false with errno set.
bool WriteFully(int fd, std::string_view bytes);

}  // namespace quintalis
