/*
 * Holds one fixed list of T and M pairs, writes a pair as text, and reads text by comparing it
 * with that list, so parsing returns no pair from outside it.
 */
#include "wheels/guarantee.h"

#include <cctype>

namespace quintalis {

const std::vector<Guarantee>& OfferedGuarantees() {
  static const std::vector<Guarantee> offered = [] {
    std::vector<Guarantee> all;
    for (int t = 2; t <= 4; ++t)
      for (int m = t; m <= 5; ++m) all.push_back({t, m});
    return all;
  }();
  return offered;
}

std::string GuaranteeText(Guarantee g) {
  return std::to_string(g.t) + " if " + std::to_string(g.m);
}

std::optional<Guarantee> ParseGuarantee(std::string_view text) {
  std::string compact;
  for (char c : text)
    if (!std::isspace(static_cast<unsigned char>(c)))
      compact += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // Each pair is spelled out and compared whole: "3 IF 5" matches, while "03if5" and "3if6" give
  // nothing.
  for (const Guarantee& g : OfferedGuarantees()) {
    const std::string t = std::to_string(g.t), m = std::to_string(g.m);
    if (compact == t + "if" + m || compact == t + "/" + m) return g;
  }
  return std::nullopt;
}

}  // namespace quintalis
