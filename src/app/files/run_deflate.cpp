#include "app/files/run_deflate.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace quintalis {

namespace {

constexpr std::uint32_t kAdlerModulo = 65521;
constexpr int kLongestCopy = 258;  // a multiple of three: a run's copies end on a pixel
constexpr int kEndOfBlock = 256;

struct Code {
  std::uint32_t bits;  // in the order they are written, the first in the lowest place
  int length;
};

// Deflate writes a Huffman code from its most significant bit.
constexpr std::uint32_t Reversed(std::uint32_t code, int length) {
  std::uint32_t reversed = 0;
  for (int i = 0; i < length; ++i, code >>= 1) reversed = (reversed << 1) | (code & 1);
  return reversed;
}

// The fixed code of a literal or length symbol (0 to 287).
constexpr Code FixedCode(int symbol) {
  if (symbol < 144) return {Reversed(0x30 + symbol, 8), 8};
  if (symbol < 256) return {Reversed(0x190 + symbol - 144, 9), 9};
  if (symbol < 280) return {Reversed(symbol - 256, 7), 7};
  return {Reversed(0xC0 + symbol - 280, 8), 8};
}

// A copy of 3 to 258 bytes from three bytes back, by its length: the length's code and
// extra bits, then distance code 2 (a distance of 3, no extra bits), as one string of bits.
const std::array<Code, kLongestCopy + 1>& CopyCodes() {
  static const std::array<Code, kLongestCopy + 1> codes = [] {
    constexpr int kBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    constexpr int kExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    constexpr Code kDistanceThree = {Reversed(2, 5), 5};
    std::array<Code, kLongestCopy + 1> table{};
    for (int length = 3; length <= kLongestCopy; ++length) {
      int i = static_cast<int>(std::size(kBase)) - 1;
      while (kBase[i] > length) --i;
      const Code symbol = FixedCode(257 + i);
      const int extraLength = symbol.length + kExtra[i];
      const auto extra = static_cast<std::uint32_t>(length - kBase[i]);
      table[length] = {symbol.bits | extra << symbol.length | kDistanceThree.bits << extraLength,
                       extraLength + kDistanceThree.length};
    }
    return table;
  }();
  return codes;
}

// Distance `distance` (1 to 32768) as its fixed code and extra bits, one string of bits.
Code DistanceCode(int distance) {
  constexpr int kBase[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                           33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                           1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
  int code = static_cast<int>(std::size(kBase)) - 1;
  while (kBase[code] > distance) --code;
  const int extraBits = code < 4 ? 0 : code / 2 - 1;
  return {Reversed(static_cast<std::uint32_t>(code), 5) |
              static_cast<std::uint32_t>(distance - kBase[code]) << 5,
          5 + extraBits};
}

// A copy of 3 to 258 bytes: the length's code and extra bits, as one string of bits.
Code LengthCode(int length) {
  const Code& withDistanceThree = CopyCodes()[length];
  return {withDistanceThree.bits & ((1u << (withDistanceThree.length - 5)) - 1),
          withDistanceThree.length - 5};
}

}  // namespace

RunDeflater::RunDeflater() {
  out_.append('\x78');  // deflate with a window of 32 KiB
  out_.append('\x01');  // no dictionary, the check bits that make the header a multiple of 31
  PutBits(0b011, 3);    // the last block, of fixed codes
}

void RunDeflater::PutBits(std::uint32_t bits, int count) {
  bits_ |= static_cast<std::uint64_t>(bits) << bitCount_;
  bitCount_ += count;
  if (bitCount_ < 32) return;
  const char bytes[4] = {static_cast<char>(bits_), static_cast<char>(bits_ >> 8),
                         static_cast<char>(bits_ >> 16), static_cast<char>(bits_ >> 24)};
  out_.append(bytes, 4);
  bits_ >>= 32;
  bitCount_ -= 32;
}

void RunDeflater::PutLiteral(int byte) {
  const Code code = FixedCode(byte);
  PutBits(code.bits, code.length);
}

void RunDeflater::AddToChecksum(int byte) {
  adlerA_ = (adlerA_ + static_cast<std::uint32_t>(byte)) % kAdlerModulo;
  adlerB_ = (adlerB_ + adlerA_) % kAdlerModulo;
}

// The Adler-32 sums after `count` equal pixels (red, green, blue) in one step: the i-th
// adds s = red + green + blue to A, and 3 (A + i s) + 3 red + 2 green + blue to B.
void RunDeflater::AddPixelsToChecksum(std::uint32_t pixel, int count) {
  const std::uint64_t red = (pixel >> 16) & 0xFF, green = (pixel >> 8) & 0xFF, blue = pixel & 0xFF;
  const std::uint64_t sum = red + green + blue, k = static_cast<std::uint64_t>(count);
  adlerB_ = static_cast<std::uint32_t>(
      (adlerB_ + 3 * k * adlerA_ + 3 * sum * (k * (k - 1) / 2) + k * (3 * red + 2 * green + blue)) %
      kAdlerModulo);
  adlerA_ = static_cast<std::uint32_t>((adlerA_ + k * sum) % kAdlerModulo);
}

void RunDeflater::PutRun(std::uint32_t pixel, int count) {
  AddPixelsToChecksum(pixel, count);
  const auto& copies = CopyCodes();
  for (int bytes = 3 * count; bytes > 0; bytes -= kLongestCopy) {
    const Code& copy = copies[std::min(bytes, kLongestCopy)];
    PutBits(copy.bits, copy.length);
  }
}

// Pixels the row above has at the same place are copied from it, a row's bytes back.
void RunDeflater::PutCopyFromAbove(const std::uint32_t* pixels, int count, int width) {
  for (int i = 0, same = 1; i < count; i += same) {
    same = 1;
    while (i + same < count && ((pixels[i + same] ^ pixels[i]) & 0xFFFFFFu) == 0) ++same;
    AddPixelsToChecksum(pixels[i], same);
  }
  const Code distance = DistanceCode(3 * width + 1);
  for (int bytes = 3 * count; bytes > 0; bytes -= kLongestCopy) {
    const Code length = LengthCode(std::min(bytes, kLongestCopy));
    PutBits(length.bits, length.length);
    PutBits(distance.bits, distance.length);
  }
}

void RunDeflater::AddRow(const std::uint32_t* pixels, int width) {
  PutLiteral(0);  // no filter
  AddToChecksum(0);
  const bool above = static_cast<int>(above_.size()) == width;
  for (int x = 0; x < width;) {
    const std::uint32_t pixel = pixels[x] & 0xFFFFFFu;
    int sameAbove = 0;
    while (above && x + sameAbove < width &&
           ((pixels[x + sameAbove] ^ above_[x + sameAbove]) & 0xFFFFFFu) == 0)
      ++sameAbove;
    if (sameAbove > 0) {
      PutCopyFromAbove(pixels + x, sameAbove, width);
      x += sameAbove;
      continue;
    }
    for (const int byte : {int(pixel >> 16), int(pixel >> 8) & 0xFF, int(pixel & 0xFF)}) {
      PutLiteral(byte);
      AddToChecksum(byte);
    }
    int same = 1;
    while (x + same < width && (pixels[x + same] & 0xFFFFFFu) == pixel) ++same;
    if (same > 1) PutRun(pixel, same - 1);
    x += same;
  }
  above_.assign(pixels, pixels + width);
}

QByteArray RunDeflater::Finish() {
  const Code end = FixedCode(kEndOfBlock);
  PutBits(end.bits, end.length);
  for (; bitCount_ > 0; bitCount_ -= 8, bits_ >>= 8) out_.append(static_cast<char>(bits_));
  bitCount_ = 0;
  const std::uint32_t adler = adlerB_ << 16 | adlerA_;
  for (int shift = 24; shift >= 0; shift -= 8) out_.append(static_cast<char>(adler >> shift));
  return out_;
}

}  // namespace quintalis
