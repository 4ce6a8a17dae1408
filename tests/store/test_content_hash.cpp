// The hash that tells a save whether another writer changed the store: the same for the same
// bytes however they were split into pieces, different when any byte or the length differs.
#include <gtest/gtest.h>

#include <string>

#include "store/content_hash.h"

namespace quintalis {
namespace {

std::uint64_t HashInPieces(const std::string& text, std::size_t piece) {
  ContentHash hash;
  for (std::size_t at = 0; at < text.size(); at += piece)
    hash.Add(std::string_view(text).substr(at, piece));
  return hash.Value();
}

TEST(ContentHash, PiecesDoNotMatterButEveryByteAndTheLengthDo) {
  std::string text;
  for (int i = 0; i < 1000; ++i) text += std::to_string(i * 7919) + ",";
  const std::uint64_t whole = HashInPieces(text, text.size());
  for (const std::size_t piece : {1, 3, 8, 31, 32, 33, 64, 100})
    EXPECT_EQ(HashInPieces(text, piece), whole) << "pieces of " << piece;
  for (const std::size_t at : {std::size_t{0}, std::size_t{9}, std::size_t{31}, text.size() - 1}) {
    std::string changed = text;
    changed[at] ^= 1;
    EXPECT_NE(HashInPieces(changed, 7), whole) << "byte " << at;
  }
  // Zero bytes at the end are part of the content, not padding.
  EXPECT_NE(HashInPieces(text + std::string(1, '\0'), 5), whole);
  EXPECT_NE(HashInPieces("", 1), HashInPieces(std::string(1, '\0'), 1));
  // A hash can be taken midway and adding goes on from there.
  ContentHash midway;
  midway.Add(std::string_view(text).substr(0, 100));
  const std::uint64_t first = midway.Value();
  midway.Add(std::string_view(text).substr(100));
  EXPECT_EQ(first, HashInPieces(text.substr(0, 100), 100));
  EXPECT_EQ(midway.Value(), whole);
}

}  // namespace
}  // namespace quintalis
