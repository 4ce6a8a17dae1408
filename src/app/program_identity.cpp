/*
 * Gives the application its name, version, desktop file name and window icon; the application
 * object must exist first, because the icon is made through a QPixmap.
 */
#include "app/program_identity.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "draw/qt_surface.h"
#include "resources/picture.h"

namespace quintalis {

const char* ProgramVersion() {
  return QUINTALIS_VERSION;
}

void ApplyProgramIdentity() {
  QApplication::setApplicationName(kProgramCommand);
  QApplication::setApplicationVersion(ProgramVersion());
  QApplication::setDesktopFileName(kDesktopFileId);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(ToQImage(ProgramIcon()))));
}

}  // namespace quintalis
