// The operating-system layer is plain C++ and below the framework.
#include <sys/file.h>

#include "system/lock.h"
#include "shell/app_state.h"  // caught: the framework lies above the system layer
#  include <QLockFile>  // caught: the system layer uses no Qt
