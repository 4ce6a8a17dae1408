// PNG's true-colour image data (each row a filter byte of 0, then red, green and blue a
// pixel) as a zlib stream in deflate's fixed codes, coded by what a shot is made of: pixels
// the row above has at the same place are copied from it, a run of equal pixels is its
// first pixel as three literals and copies from three bytes back. zlib's fastest level
// spent 1.4 ms on the main window's 845 KB, hashing every byte; this looks at each pixel
// once or twice and writes a few bits a run. The stream decodes to the same bytes and is
// larger than zlib's; it looks for no other repeats.
#pragma once

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace quintalis {

class RunDeflater {
 public:
  RunDeflater();
  // One row of `width` pixels, 0xAARRGGBB (the alpha is left out).
  void AddRow(const std::uint32_t* pixels, int width);
  // The whole stream: zlib's header, one fixed-code block, the Adler-32 of the rows' bytes.
  QByteArray Finish();

 private:
  void PutBits(std::uint32_t bits, int count);
  void PutLiteral(int byte);
  void PutRun(std::uint32_t pixel, int count);  // `count` more pixels equal to the last one
  void PutCopyFromAbove(const std::uint32_t* pixels, int count, int width);
  void AddToChecksum(int byte);
  void AddPixelsToChecksum(std::uint32_t pixel, int count);

  QByteArray out_;
  std::uint64_t bits_ = 0;  // bits not yet written, the first in the lowest place
  int bitCount_ = 0;
  std::uint32_t adlerA_ = 1, adlerB_ = 0;
  std::vector<std::uint32_t> above_;  // the row before, for copies from it
};

}  // namespace quintalis
