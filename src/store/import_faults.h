// The faults of a results file, each kind kept once: the first line's message, the lines it
// hits as ranges (a bounded number, the rest counted) and what to change. However many bad
// lines a file has, this holds a few hundred bytes of each kind.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "store/history_store.h"

namespace quintalis {

enum class FaultKind {
  Layout,  // the columns cannot be told apart (the whole file)
  NoDate,
  DateForm,  // not in a form read here
  TwoDigitYear,
  DateOrder,      // day-first and month-first dates in one file
  OpenDateOrder,  // every date reads both ways
  NoSuchDate,
  NotADrawDate,
  NotANumber,
  NumberCount,  // with the count as its detail
  NumberRange,
  NumberTwice,
  Index,
  SecondDraw,
  Unclosed,  // a quote that never ends
};

class FaultLog {
 public:
  // Notes a fault of `line` (0: the whole file); `message` is asked for only for the first
  // line of its kind. `detail` tells faults of one kind apart (the count of numbers).
  void Add(FaultKind kind, int detail, int line, const std::function<std::string()>& message);
  bool Empty() const { return kinds_.empty(); }
  // One problem for each kind, ordered by their first lines, at most a screenful.
  std::vector<StoreProblem> Problems(const std::string& fileName) const;

 private:
  struct Range {
    int first, last;
  };
  struct Kind {
    FaultKind kind;
    int detail;
    std::string message;
    std::vector<Range> ranges;
    std::int64_t lines = 0;
  };
  std::vector<Kind> kinds_;
};

}  // namespace quintalis
