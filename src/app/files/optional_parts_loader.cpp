// The program's way to the parts: its module, beside the program in the build folder or
// where the installation puts it, loaded once.
#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include "app/files/optional_parts.h"

namespace quintalis {

namespace {

using Entry = OptionalParts* (*)();

struct Loaded {
  OptionalParts* parts = nullptr;
  std::string problem;
};

Loaded Load() {
  const QString folder = QCoreApplication::applicationDirPath();
  const QString name = QStringLiteral(QUINTALIS_PARTS_FILE);
  const QString beside = folder + "/" + name;
  const QString installed =
      QFileInfo(folder + "/" QUINTALIS_PARTS_FROM_PROGRAM "/" + name).absoluteFilePath();
  const QString path = QFileInfo::exists(beside) ? beside : installed;
  if (!QFileInfo::exists(path))
    return {nullptr, "the program's module " + name.toStdString() + " is neither at " +
                         beside.toStdString() + " nor at " + installed.toStdString() +
                         " (it holds printing and PDF pictures; "
                         "cmake --install puts it in place)"};
  static QLibrary library;  // stays loaded to the end
  library.setFileName(path);
  const auto entry = reinterpret_cast<Entry>(library.resolve("quintalis_optional_parts"));
  if (!entry) return {nullptr, "cannot load " + library.errorString().toStdString()};
  return {entry(), ""};
}

}  // namespace

OptionalParts* TheOptionalParts(std::string* problem) {
  static const Loaded loaded = Load();
  if (problem) *problem = loaded.problem;
  return loaded.parts;
}

}  // namespace quintalis
