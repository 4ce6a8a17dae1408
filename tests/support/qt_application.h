// Test support: the one Qt application object of a test binary, made on first use (by the
// first test that needs it) and never destroyed, as Qt's own statics may go first at exit.
// QGuiApplication for the drawing tests, QApplication where widgets are shown.
#pragma once

#include <QCoreApplication>

namespace quintalis::testing {

template <typename Application>
void EnsureQtApplication() {
  static int argc = 1;
  static char name[] = "test";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) new Application(argc, argv);
}

}  // namespace quintalis::testing
