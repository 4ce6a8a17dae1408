// A store file that opens files (allowed) and reaches up into the framework.
#include <fcntl.h>

#include <fstream>

#include "history/draw.h"
#include "shell/desktop.h"  // caught: the store uses only the model
#include "store/input_file.h"
