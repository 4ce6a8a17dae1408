// A 64-bit hash of a byte sequence fed in pieces of any size, to notice that a file changed
// (not against an adversary: a store is the user's own file). Four independent lanes of
// eight bytes each, so that hashing a large store costs a few milliseconds.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace quintalis {

class ContentHash {
 public:
  void Add(std::string_view bytes);
  // The hash of everything added so far; adding more afterwards goes on from there.
  std::uint64_t Value() const;

 private:
  static constexpr std::size_t kBlock = 32;  // one word for each of the four lanes
  void MixBlock(const char* block);

  std::array<std::uint64_t, 4> lanes_ = {0x243F6A8885A308D3u, 0x13198A2E03707344u,
                                         0xA4093822299F31D0u, 0x082EFA98EC4E6C89u};
  std::uint64_t length_ = 0;
  std::array<char, kBlock> pending_{};  // the bytes of an unfinished block
  std::size_t pendingBytes_ = 0;
};

}  // namespace quintalis
