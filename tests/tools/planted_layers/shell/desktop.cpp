// The window framework: no Qt, no screen, nothing of the application.
#include "shell/desktop.h"

#include <screens/screen_factory.h>  // caught: angle brackets do not hide a layer

#include <QWidget>  // caught: the framework uses no Qt

#include "app/qt_platform.h"   // caught: the application lies above the framework
#include "draw/svg_surface.h"  // caught: a Qt surface
#include "history/draw.h"
#include "resources/command_ids.h"
#include "screens/patterns.h"  // caught: screens lie above the framework
