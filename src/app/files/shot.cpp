#include "app/files/shot.h"

#include <QFile>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "app/files/run_deflate.h"
#include "app/platform/client_widget.h"
#include "store/output_file.h"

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
  for (const char byte : bytes)
    crc = table[(crc ^ static_cast<std::uint8_t>(byte)) & 0xFF] ^ (crc >> 8);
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

// The pixels of a shot a row at a time: an image and, over it, smaller opaque images at
// their places (a window's push buttons), so that the shot needs no copy of the whole area.
class ShotRows {
 public:
  struct Layer {
    QPoint at;
    QImage pixels;  // 32-bit
  };
  ShotRows(const QImage& base, std::vector<Layer> layers)
      : base_(base), layers_(std::move(layers)), scratch_(static_cast<std::size_t>(base.width())) {}
  int Width() const { return base_.width(); }
  int Height() const { return base_.height(); }
  // Row y's pixels, valid until the next call.
  const QRgb* Row(int y) {
    const auto* row = reinterpret_cast<const QRgb*>(base_.constScanLine(y));
    bool copied = false;
    for (const Layer& layer : layers_) {
      const int top = layer.at.y(), left = layer.at.x();
      if (y < top || y >= top + layer.pixels.height()) continue;
      if (!copied) std::copy(row, row + Width(), scratch_.begin());
      copied = true;
      const auto* over = reinterpret_cast<const QRgb*>(layer.pixels.constScanLine(y - top));
      const int from = std::max(0, left), to = std::min(Width(), left + layer.pixels.width());
      for (int x = from; x < to; ++x) scratch_[static_cast<std::size_t>(x)] = over[x - left];
    }
    return copied ? scratch_.data() : row;
  }

 private:
  const QImage& base_;
  std::vector<Layer> layers_;
  std::vector<QRgb> scratch_;
};

// The rows as PNG's image data before deflating: a filter byte, then one byte a pixel, an
// index into `palette`.
struct RawRows {
  QByteArray bytes;
  QList<QRgb> palette;  // empty for true colour
};

// Most pixels repeat their left neighbour: the colour map is asked only at a change.
bool IndexRows(ShotRows& rows, RawRows& raw) {
  std::unordered_map<QRgb, char> indexOf;
  const int width = rows.Width(), height = rows.Height();
  raw.bytes.resize(static_cast<qsizetype>(height) * (width + 1));
  char* out = raw.bytes.data();
  for (int y = 0; y < height; ++y) {
    const QRgb* in = rows.Row(y);
    *out++ = kNoFilter;
    QRgb last = 0;
    char lastIndex = 0;
    for (int x = 0; x < width; ++x) {
      if (x == 0 || in[x] != last) {
        auto [it, added] =
            indexOf.try_emplace(in[x] | 0xFF000000u, static_cast<char>(raw.palette.size()));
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

// Past 256 colours (antialiased captions on the push buttons) the pixels go as runs.
QByteArray TrueColourData(ShotRows& rows) {
  RunDeflater deflater;
  for (int y = 0; y < rows.Height(); ++y) deflater.AddRow(rows.Row(y), rows.Width());
  return deflater.Finish();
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

QByteArray PngOf(ShotRows& rows) {
  RawRows raw;
  QByteArray imageData;
  if (IndexRows(rows, raw)) {
    // qCompress gives a zlib stream, PNG's image data, after four bytes of length of its own.
    imageData = qCompress(raw.bytes, kFastDeflate).mid(4);
  } else {
    raw.palette.clear();
    imageData = TrueColourData(rows);
  }

  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  AppendBigEndian(header, static_cast<std::uint32_t>(rows.Width()));
  AppendBigEndian(header, static_cast<std::uint32_t>(rows.Height()));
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
  AppendChunk(png, "IDAT", imageData);
  AppendChunk(png, "IEND", QByteArray());
  return png;
}

// Replaced whole, as every file the program writes; not flushed to disk, which would cost
// a shot more than all the rest of it.
std::optional<std::string> WritePngFile(const QByteArray& png, const std::string& path) {
  return ReplaceFileWhole(path, std::string_view(png.constData(), png.size()), false);
}

}  // namespace

QImage ShotImage(ClientWidget& client) {
  return client.grab().toImage();
}

bool WritePng(const QImage& image, const QString& path) {
  return !WritePng(image, QFile::encodeName(path).toStdString());
}

std::optional<std::string> WritePng(const QImage& image, const std::string& path) {
  if (image.isNull()) return "there is no picture for " + path;
  const QImage rgb = ThirtyTwoBit(image);
  ShotRows rows(rgb, {});
  return WritePngFile(PngOf(rows), path);
}

bool WriteShot(ClientWidget& client, const QString& path) {
  return !WriteShot(client, QFile::encodeName(path).toStdString());
}

std::optional<std::string> WriteShot(ClientWidget& client, const std::string& path) {
  // At a zoom the drawing is scaled on its way to the screen: the window's own grab has it.
  if (client.devicePixelRatioF() != 1.0 || client.Image().size() != client.size())
    return WritePng(ShotImage(client), path);
  // Otherwise the client image is the shot under the buttons; each button is painted over
  // its own part of it, as on the screen, which spares a copy of the whole area.
  const QImage& base = client.Image();
  std::vector<ShotRows::Layer> layers;
  for (QPushButton* button : client.findChildren<QPushButton*>(Qt::FindDirectChildrenOnly)) {
    if (!button->isVisibleTo(&client)) continue;
    QImage pixels = base.copy(button->geometry());
    button->render(&pixels, QPoint(), QRegion(), QWidget::DrawChildren);
    layers.push_back({button->pos(), std::move(pixels)});
  }
  ShotRows rows(base, std::move(layers));
  return WritePngFile(PngOf(rows), path);
}

}  // namespace quintalis
