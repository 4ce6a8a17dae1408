#include "history/content_hash.h"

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
// The same word on every machine, however the bytes were split into pieces (compilers turn
// this into one load where the machine is little-endian).
std::uint64_t LittleEndianWord(const char* bytes) {
  std::uint64_t word = 0;
  for (int i = 0; i < 8; ++i) word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
  return word;
}
}  // namespace

void ContentHash::Mix(std::uint64_t word) {
  state_ = (state_ ^ word) * kMultiplier;
  state_ ^= state_ >> 32;  // carries the high bits down, so no byte's change stays in the top
}

void ContentHash::Add(std::string_view bytes) {
  length_ += bytes.size();
  while (pendingBytes_ > 0 && pendingBytes_ < 8 && !bytes.empty()) {
    pending_ |= std::uint64_t{static_cast<unsigned char>(bytes.front())} << (8 * pendingBytes_);
    ++pendingBytes_;
    bytes.remove_prefix(1);
  }
  if (pendingBytes_ == 8) {
    Mix(pending_);
    pending_ = 0;
    pendingBytes_ = 0;
  }
  while (bytes.size() >= 8) {
    Mix(LittleEndianWord(bytes.data()));
    bytes.remove_prefix(8);
  }
  for (const char c : bytes) {
    pending_ |= std::uint64_t{static_cast<unsigned char>(c)} << (8 * pendingBytes_);
    ++pendingBytes_;
  }
}

std::uint64_t ContentHash::Value() const {
  ContentHash copy = *this;
  if (copy.pendingBytes_ > 0) copy.Mix(copy.pending_);
  return Finish(copy.state_ ^ (length_ * kMultiplier));
}

}  // namespace quintalis
