// Plain drawing code that pulls in the Qt surface and Qt itself.
#include <QPainter>  // caught: plain drawing uses no Qt
#include <string>

#include "colour.h"
#include "draw/qt_surface.h"  // caught: the Qt surface is above plain drawing
