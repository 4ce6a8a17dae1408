// Build tool: writes the program's icon into an icon theme folder, as
// NxN/apps/NAME.png for every fixed size and scalable/apps/NAME.svg, all made from the one
// icon drawing that the program also shows as its window icon.
// Usage: quintalis_make_icons THEME_DIR NAME
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>

#include "draw/qt_surface.h"
#include "resources/icon_sizes.h"

namespace {

bool WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         file.write(bytes) == bytes.size() && file.flush();
}

// Makes `folder` under the theme and returns the path of `file` in it.
QString InFolder(const QString& themeDir, const QString& folder, const QString& file) {
  QDir(themeDir).mkpath(folder);
  return themeDir + "/" + folder + "/" + file;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s THEME_DIR NAME\n", argv[0]);
    return 2;
  }
  const QString themeDir = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  for (int size : quintalis::kIconSizes) {
    const QString folder = QString("%1x%1/apps").arg(size);
    const QString path = InFolder(themeDir, folder, name + ".png");
    if (!quintalis::ToQImage(quintalis::ProgramIconAt(size)).save(path, "PNG")) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
      return 1;
    }
  }
  const QString svg = InFolder(themeDir, "scalable/apps", name + ".svg");
  if (!WriteFile(svg, QByteArray::fromStdString(quintalis::ProgramIconSvg()))) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(svg));
    return 1;
  }
  return 0;
}
