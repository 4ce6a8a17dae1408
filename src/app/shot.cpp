#include "app/shot.h"

#include <QFile>
#include <array>
#include <cstdint>
#include <unordered_map>

#include "app/client_widget.h"

namespace quintalis {

namespace {

constexpr int kPaletteSize = 256;
constexpr int kFastDeflate = 1;  // zlib's level 1: long runs of one colour deflate well at it
constexpr char kNoFilter = 0;    // each row's first byte: its pixels as they are
constexpr std::uint8_t kPaletteColours = 3, kTrueColour = 2;

// PNG's CRC-32 (the polynomial of zlib's crc32, which Qt does not export).
std::uint32_t Crc32(const QByteArray& bytes) {
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

void AppendBigEndian(QByteArray& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.append(static_cast<char>(value >> shift));
}

void AppendChunk(QByteArray& png, const char* type, const QByteArray& data) {
  AppendBigEndian(png, static_cast<std::uint32_t>(data.size()));
  const QByteArray typed = QByteArray(type, 4) + data;
  png.append(typed);
  AppendBigEndian(png, Crc32(typed));
}

// The rows as PNG's image data before deflating: a filter byte, then one byte a pixel (an
// index into `palette`), or three (red, green, blue) once there are too many colours.
struct RawRows {
  QByteArray bytes;
  QList<QRgb> palette;  // empty for true colour
};

// Most pixels repeat their left neighbour: the colour map is asked only at a change.
bool IndexRows(const QImage& rgb, RawRows& raw) {
  std::unordered_map<QRgb, char> indexOf;
  const int width = rgb.width(), height = rgb.height();
  raw.bytes.resize(static_cast<qsizetype>(height) * (width + 1));
  char* out = raw.bytes.data();
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    *out++ = kNoFilter;
    QRgb last = 0;
    char lastIndex = 0;
    for (int x = 0; x < width; ++x) {
      if (x == 0 || in[x] != last) {
        auto [it, added] = indexOf.try_emplace(in[x] | 0xFF000000u,
                                               static_cast<char>(raw.palette.size()));
        if (added) {
          if (raw.palette.size() == kPaletteSize) return false;
          raw.palette.push_back(it->first);
        }
        last = in[x];
        lastIndex = it->second;
      }
      *out++ = lastIndex;
    }
  }
  return true;
}

void TrueColourRows(const QImage& rgb, RawRows& raw) {
  raw.palette.clear();
  const int width = rgb.width(), height = rgb.height();
  raw.bytes.resize(static_cast<qsizetype>(height) * (3 * width + 1));
  char* out = raw.bytes.data();
  for (int y = 0; y < height; ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
    *out++ = kNoFilter;
    for (int x = 0; x < width; ++x) {
      *out++ = static_cast<char>(qRed(in[x]));
      *out++ = static_cast<char>(qGreen(in[x]));
      *out++ = static_cast<char>(qBlue(in[x]));
    }
  }
}

// The image's pixels as 32-bit words without a copy where they are already: a window's grab
// is opaque, so its premultiplied pixels hold the window's very colours.
QImage ThirtyTwoBit(const QImage& image) {
  switch (image.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return image;
    default:
      return image.convertToFormat(QImage::Format_RGB32);
  }
}

QByteArray PngOf(const QImage& image) {
  const QImage rgb = ThirtyTwoBit(image);
  RawRows raw;
  if (!IndexRows(rgb, raw)) TrueColourRows(rgb, raw);

  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  AppendBigEndian(header, static_cast<std::uint32_t>(rgb.width()));
  AppendBigEndian(header, static_cast<std::uint32_t>(rgb.height()));
  header.append(static_cast<char>(8));  // bits a sample
  header.append(static_cast<char>(raw.palette.isEmpty() ? kTrueColour : kPaletteColours));
  header.append(3, '\0');  // deflate, adaptive filtering by row, no interlace
  AppendChunk(png, "IHDR", header);
  if (!raw.palette.isEmpty()) {
    QByteArray colours;
    for (const QRgb c : raw.palette) {
      colours.append(static_cast<char>(qRed(c)));
      colours.append(static_cast<char>(qGreen(c)));
      colours.append(static_cast<char>(qBlue(c)));
    }
    AppendChunk(png, "PLTE", colours);
  }
  // qCompress gives a zlib stream, PNG's image data, after four bytes of length of its own.
  AppendChunk(png, "IDAT", qCompress(raw.bytes, kFastDeflate).mid(4));
  AppendChunk(png, "IEND", QByteArray());
  return png;
}

}  // namespace

QImage ShotImage(ClientWidget& client) {
  return client.grab().toImage();
}

bool WritePng(const QImage& image, const QString& path) {
  if (image.isNull()) return false;
  const QByteArray png = PngOf(image);
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(png) == png.size() &&
         file.flush();
}

bool WriteShot(ClientWidget& client, const QString& path) {
  return WritePng(ShotImage(client), path);
}

}  // namespace quintalis
