// The run coder's stream inflates, through zlib with its checksum checked, to exactly PNG's
// true-colour rows: runs shorter and longer than one copy (86 pixels), runs that end a copy
// exactly, rows without a run, rows or parts of rows as the one above, and rows as wide as
// a shot at zoom 4 (the farthest copies from above, the largest checksum steps).
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdint>
#include <vector>

#include "app/files/run_deflate.h"

namespace quintalis {
namespace {

using Row = std::vector<std::uint32_t>;

// The bytes PNG's image data holds before deflating.
QByteArray RawRows(const std::vector<Row>& rows) {
  QByteArray raw;
  for (const Row& row : rows) {
    raw.append('\0');
    for (std::uint32_t pixel : row) {
      raw.append(static_cast<char>(pixel >> 16));
      raw.append(static_cast<char>(pixel >> 8));
      raw.append(static_cast<char>(pixel));
    }
  }
  return raw;
}

QByteArray Inflated(const QByteArray& stream, qsizetype size) {
  QByteArray sized;  // qUncompress wants the size first, big-endian
  for (int shift = 24; shift >= 0; shift -= 8) sized.append(static_cast<char>(size >> shift));
  return qUncompress(sized + stream);
}

Row Runs(std::initializer_list<std::pair<int, std::uint32_t>> runs) {
  Row row;
  for (auto [count, pixel] : runs) row.insert(row.end(), count, pixel);
  return row;
}

Row Noise(int width, std::uint32_t seed) {
  Row row;
  for (int x = 0; x < width; ++x) row.push_back((seed = seed * 1664525u + 1013904223u) >> 8);
  return row;
}

TEST(RunDeflate, InflatesToTheRowsExactly) {
  struct Case {
    const char* name;
    std::vector<Row> rows;
  };
  const std::uint32_t grey = 0xFFC0C0C0u, white = 0xFFFFFFFFu, black = 0xFF000000u;
  const std::vector<Case> cases = {
      {"one pixel", {Runs({{1, grey}})}},
      {"short runs", {Runs({{1, grey}, {2, white}, {3, black}, {1, grey}})}},
      {"a run of one copy and one pixel", {Runs({{87, grey}})}},
      {"a run one pixel past a copy", {Runs({{88, white}})}},
      {"long runs", {Runs({{640, grey}}), Runs({{300, grey}, {40, black}, {300, white}})}},
      {"no run at all", {Noise(640, 1), Noise(640, 2)}},
      {"a row as the one above", {Noise(640, 4), Noise(640, 4), Runs({{640, grey}})}},
      {"part of a row as the one above",
       {Runs({{100, grey}, {440, white}, {100, grey}}),
        Runs({{100, grey}, {440, black}, {100, grey}})}},
      {"alpha is left out", {Runs({{3, 0x00123456u}, {2, 0x80123456u}, {1, 0xFF123456u}})}},
      {"as wide as zoom 4",
       {Runs({{2560, white}}), Noise(2560, 3), Runs({{2559, black}, {1, grey}})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunDeflater deflater;
    for (const Row& row : c.rows) deflater.AddRow(row.data(), static_cast<int>(row.size()));
    const QByteArray raw = RawRows(c.rows);
    EXPECT_EQ(Inflated(deflater.Finish(), raw.size()), raw);
  }
}

}  // namespace
}  // namespace quintalis
