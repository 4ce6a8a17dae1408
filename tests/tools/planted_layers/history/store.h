// A history header that reaches up into drawing and down into files.
#pragma once

#include <fcntl.h>  // caught: the draws model opens no file

#include <vector>

#include "draw/surface.h"  // caught: history uses nothing above it
#include "history/draw.h"
#include "store/history_file.h"  // caught: the store is above the model
