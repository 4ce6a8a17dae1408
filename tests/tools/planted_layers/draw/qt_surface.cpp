// The Qt surface may use Qt and plain drawing, but not the window framework.
#include <QPainter>
#include <QtGui/QImage>

#include "draw/surface.h"
#include "shell/geometry.h"  // caught: the framework lies above drawing
#include "surface.h"
