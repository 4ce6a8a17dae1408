// A 64-bit hash of a byte sequence fed in pieces of any size, to notice that a file changed
// (not against an adversary: a store is the user's own file). Eight bytes at a time, so
// that hashing a large store costs a few milliseconds.
#pragma once

#include <cstdint>
#include <string_view>

namespace quintalis {

class ContentHash {
 public:
  void Add(std::string_view bytes);
  // The hash of everything added so far; adding more afterwards goes on from there.
  std::uint64_t Value() const;

 private:
  void Mix(std::uint64_t word);

  std::uint64_t state_ = 0x243F6A8885A308D3u;
  std::uint64_t length_ = 0;
  std::uint64_t pending_ = 0;  // the bytes of an unfinished word, lowest first
  int pendingBytes_ = 0;
};

}  // namespace quintalis
