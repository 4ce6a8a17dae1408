#include "draw/qt_fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QRawFont>
#include <QResource>
#include <QtEndian>
#include <map>

namespace quintalis {

namespace {

const QString kMonoFile = QStringLiteral(":/fonts/DejaVuSansMono.ttf");
const QString kSansFile = QStringLiteral(":/fonts/DejaVuSans.ttf");

// The bytes of a built-in font file where the program holds them (they are stored
// uncompressed), or a copy when they are not.
QByteArray BuiltinData(const QString& file) {
  const QResource resource(file);
  if (!resource.isValid()) return QByteArray();
  if (resource.compressionAlgorithm() != QResource::NoCompression)
    return resource.uncompressedData();
  return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                 static_cast<qsizetype>(resource.size()));
}

// The family a built-in font file registers under, loaded once; empty when it cannot be.
QString BuiltinFamily(const QString& file) {
  static std::map<QString, QString> families;
  auto it = families.find(file);
  if (it == families.end()) {
    // A font added later takes the place of one of the same family and style added before,
    // so the machine's own fonts are read in first: a host copy of the face never wins.
    QFontDatabase::families();
    const int id = QFontDatabase::addApplicationFontFromData(BuiltinData(file));
    const QStringList names = id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    it = families.emplace(file, names.isEmpty() ? QString() : names.first()).first;
  }
  return it->second;
}

// The bytes of table `tag` in a font file, found in its table directory (after a 12-byte
// header, a 16-byte record a table: tag, checksum, offset, length); empty when it has none.
// Read here because QRawFont would make a whole face of the file only for this.
QByteArray FontTable(const QByteArray& font, const char (&tag)[5]) {
  const auto number = [&font](qsizetype at) {
    return qFromBigEndian<quint32>(font.constData() + at);
  };
  if (font.size() < 12) return QByteArray();
  const qsizetype tables = qFromBigEndian<quint16>(font.constData() + 4);
  for (qsizetype record = 12; record + 16 <= font.size() && record < 12 + 16 * tables;
       record += 16) {
    if (font.sliced(record, 4) != tag) continue;
    const qsizetype offset = number(record + 8), length = number(record + 12);
    return offset + length <= font.size() ? font.sliced(offset, length) : QByteArray();
  }
  return QByteArray();
}

// Whether `font` is drawn from `file`: a font's 'head' table carries its checksum and dates,
// so another version or another face of the same name differs in it.
bool DrawnFrom(const QFont& font, const QString& file) {
  const QByteArray head = FontTable(BuiltinData(file), "head");
  return !head.isEmpty() && QRawFont::fromFont(font).fontTable("head") == head;
}

bool NamesCacheFolder(FcConfig* config) {
  FcStrList* folders = FcConfigGetCacheDirs(config);
  const bool any = folders && FcStrListNext(folders);
  if (folders) FcStrListDone(folders);
  return any;
}

}  // namespace

QFont ScreenFont() {
  static const QFont font = [] {
    QFont f(BuiltinFamily(kMonoFile));
    f.setPixelSize(12);
    f.setStyleHint(QFont::Monospace);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    // A 6-pixel pitch: every screen's texts are laid out in 6-pixel cells, narrower than this
    // face's own 7 pixels; at 7 the centred date and the scale labels would run into frames.
    f.setLetterSpacing(QFont::AbsoluteSpacing, -1);
    return f;
  }();
  return font;
}

QFont WidgetFont() {
  static const QFont font = [] {
    QFont f(BuiltinFamily(kSansFile));
    f.setPixelSize(12);
    // Rendering settled here, not by the machine's font configuration: slight hinting and
    // grey antialiasing, the same on every screen.
    f.setHintingPreference(QFont::PreferVerticalHinting);
    f.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
    return f;
  }();
  return font;
}

bool UseBuiltinFontsOnly() {
  // The process's configuration is set before Qt asks for one, so Qt's FcInit finds it in
  // place and reads neither the machine's configuration files nor its list of fonts.
  FcConfig* config = FcConfigCreate();
  if (!config) return false;
  const bool set = FcConfigSetCurrent(config);  // takes its own reference
  FcConfigDestroy(config);
  return set;
}

bool UseMachineFontConfiguration() {
  // Tracing asked of fontconfig is set up by its own start alone.
  if (qEnvironmentVariableIsSet("FC_DEBUG")) return false;
  FcConfig* config = FcConfigCreate();
  if (!config) return false;
  // Without a cache folder fontconfig's start adds one of its own and warns, so it is left
  // to do so; the same goes for a configuration that cannot be read. Setting the
  // configuration takes a reference of its own.
  const bool set = FcConfigParseAndLoad(config, nullptr, FcTrue) && NamesCacheFolder(config) &&
                   FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
  FcConfigDestroy(config);
  return set;
}

std::optional<std::string> CheckBuiltinFonts() {
  const struct {
    QFont font;
    const QString& file;
    const char* name;
  } fonts[] = {{ScreenFont(), kMonoFile, "DejaVu Sans Mono"},
               {WidgetFont(), kSansFile, "DejaVu Sans"}};
  for (const auto& f : fonts) {
    if (BuiltinFamily(f.file).isEmpty())
      return std::string("the built-in font ") + f.name + " cannot be loaded";
    if (!DrawnFrom(f.font, f.file))
      return std::string("texts would not be drawn in the built-in font ") + f.name;
  }
  return std::nullopt;
}

}  // namespace quintalis
