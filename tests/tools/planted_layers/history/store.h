// A history header that reaches up into drawing.
#pragma once

#include <vector>

#include "draw/surface.h"  // caught: history uses nothing above it
#include "history/draw.h"
