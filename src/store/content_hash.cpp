#include "store/content_hash.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quintalis {

namespace {
constexpr std::uint64_t kMultiplier = 0x9E3779B97F4A7C15u;

// The finishing step of splitmix64: every bit of the input reaches every bit of the result.
std::uint64_t Finish(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xBF58476D1CE4E5B9u;
  x ^= x >> 27;
  x *= 0x94D049BB133111EBu;
  return x ^ (x >> 31);
}
// The same word on every machine, however the bytes were split into pieces: one load where
// the machine is little-endian (the byte loop is not merged into one at -O2).
std::uint64_t LittleEndianWord(const char* bytes) {
  std::uint64_t word = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&word, bytes, sizeof word);
  } else {
    for (int i = 0; i < 8; ++i)
      word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  }
  return word;
}
std::uint64_t Mix(std::uint64_t state, std::uint64_t word) {
  state = (state ^ word) * kMultiplier;
  return state ^ (state >> 32);  // carries the high bits down, so no byte's change stays in the top
}
}  // namespace

// The lanes do not wait for each other, so the processor works on all four at once.
void ContentHash::MixBlock(const char* block) {
  for (std::size_t lane = 0; lane < lanes_.size(); ++lane)
    lanes_[lane] = Mix(lanes_[lane], LittleEndianWord(block + 8 * lane));
}

void ContentHash::Add(std::string_view bytes) {
  length_ += bytes.size();
  if (pendingBytes_ > 0) {
    const std::size_t taken = std::min(bytes.size(), kBlock - pendingBytes_);
    std::copy_n(bytes.data(), taken, pending_.data() + pendingBytes_);
    pendingBytes_ += taken;
    bytes.remove_prefix(taken);
    if (pendingBytes_ < kBlock) return;
    MixBlock(pending_.data());
    pendingBytes_ = 0;
  }
  // The whole blocks on lanes held in locals: kept in registers rather than stored and
  // loaded again for every block, which halves the time of a large store.
  std::uint64_t a = lanes_[0], b = lanes_[1], c = lanes_[2], d = lanes_[3];
  const char* at = bytes.data();
  for (const char* end = at + bytes.size() / kBlock * kBlock; at != end; at += kBlock) {
    a = Mix(a, LittleEndianWord(at));
    b = Mix(b, LittleEndianWord(at + 8));
    c = Mix(c, LittleEndianWord(at + 16));
    d = Mix(d, LittleEndianWord(at + 24));
  }
  lanes_ = {a, b, c, d};
  bytes.remove_prefix(static_cast<std::size_t>(at - bytes.data()));
  std::copy(bytes.begin(), bytes.end(), pending_.data());
  pendingBytes_ = bytes.size();
}

std::uint64_t ContentHash::Value() const {
  ContentHash copy = *this;
  std::fill(copy.pending_.begin() + static_cast<std::ptrdiff_t>(pendingBytes_), copy.pending_.end(),
            0);
  if (pendingBytes_ > 0) copy.MixBlock(copy.pending_.data());
  std::uint64_t value = length_ * kMultiplier;
  for (const std::uint64_t lane : copy.lanes_) value = Mix(value, lane);
  return Finish(value);
}

}  // namespace quintalis
