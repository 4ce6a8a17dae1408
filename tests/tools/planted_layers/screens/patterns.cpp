// A screen: the framework and everything below it, but no Qt.
#include "screens/patterns.h"

#include <QtCore/QString>  // caught: screens use no Qt

#include "draw/qt_surface.h"  // caught: a Qt surface
#include "draw/surface.h"
#include "shell/desktop.h"
