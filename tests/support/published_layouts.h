// Test support: the results files of tests/store/import/ laid out as lotteries and
// spreadsheets publish them, each with how many draws of the built-in history it holds. The
// reader's test and the program's import test both walk this one list.
#pragma once

#include <cstddef>
#include <utility>

namespace quintalis::testing {

inline constexpr std::pair<const char*, std::size_t> kPublishedLayouts[] = {
    {"results-one-field.csv", 60},
    {"results-quoted-bonus.csv", 60},
    {"results-datetime.csv", 60},
    {"results-dd-mon-yyyy.csv", 60},
    {"results-day-month-name.txt", 60},
    {"results-weekday.csv", 60},
    {"results-day-first-slash.csv", 60},
    {"results-dash-dmy.csv", 60},
    {"results-three-columns.csv", 60},
    {"results-draw-number-game.csv", 60},
    {"results-web-copy.txt", 60},
    {"results-utf16.txt", 55},
    {"results-three-columns-headerless.csv", 60},
    {"results-draw-number-dmy.csv", 60},
};

}  // namespace quintalis::testing
