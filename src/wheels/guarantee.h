// A wheel's guarantee "T if M": whenever M of the drawn numbers are among the picked ones,
// some ticket holds at least T of them. This file names the guarantees the program offers
// and reads and writes their text; it knows nothing of tickets.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quintalis {

struct Guarantee {
  int t = 3;  // numbers a ticket must hold...
  int m = 3;  // ...when this many drawn numbers are among the picked ones
  friend bool operator==(const Guarantee&, const Guarantee&) = default;
};

// Every guarantee offered, in menu order: 2 if 2, 2 if 3, ... 4 if 5.
const std::vector<Guarantee>& OfferedGuarantees();

// "3 if 5".
std::string GuaranteeText(Guarantee g);

// Reads "3if5", "3 if 5" or "3/5"; nothing for any other text or a guarantee not offered.
std::optional<Guarantee> ParseGuarantee(std::string_view text);

}  // namespace quintalis
