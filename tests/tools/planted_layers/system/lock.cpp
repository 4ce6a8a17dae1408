// The operating-system layer is plain C++ and below the framework.
#include "system/lock.h"

#include <sys/file.h>

#include <QLockFile>  // caught: the system layer uses no Qt

#include "shell/app_state.h"  // caught: the framework lies above the system layer
