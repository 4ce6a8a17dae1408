// A statistics file that uses the model (allowed) and reaches for the store and a screen.
#include <cmath>

#include "history/draw.h"
#include "screens/patterns.h"  // caught: nor any screen
#include "stats/distributions.h"
#include "store/history_file.h"  // caught: the statistics use only the model
