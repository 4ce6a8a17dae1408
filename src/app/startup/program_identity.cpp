#include "app/startup/program_identity.h"

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QTimer>

#include "draw/qt_surface.h"
#include "resources/icon_sizes.h"

namespace quintalis {

const char* ProgramVersion() {
  return QUINTALIS_VERSION;
}

void ApplyProgramIdentity(bool windowsShown) {
  QApplication::setApplicationName(kProgramCommand);
  QApplication::setApplicationVersion(ProgramVersion());
  QApplication::setDesktopFileName(kDesktopFileId);
  if (!windowsShown) return;
  // Made once the event loop runs, after the first window went to the screen: drawing the
  // seven sizes would otherwise hold back its first appearance, and the window system takes
  // a later icon as well.
  QTimer::singleShot(0, qApp, [] {
    // Every size the icon theme has, so the task bar and the window switcher pick a sharp one.
    QIcon icon;
    for (int size : kIconSizes) icon.addPixmap(QPixmap::fromImage(ToQImage(ProgramIconAt(size))));
    QApplication::setWindowIcon(icon);
  });
}

}  // namespace quintalis
