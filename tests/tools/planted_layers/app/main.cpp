// The application may use every layer and Qt, but nothing outside the layers.
#include <QApplication>

#include "app/qt_platform.h"
#include "draw/qt_surface.h"
#include "screens/patterns.h"
#include "support/screen_harness.h"  // caught: test support is in no layer
