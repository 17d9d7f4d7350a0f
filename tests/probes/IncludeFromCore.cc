// Compiled by CheckUpwardInclude.cmake with engine_core's include path alone: its own header
// must be found, and a header of a module above core must not.
#include "engine/core/Log.h"
#ifdef BEADMERGE_PROBE_UPWARD
#include "engine/app/Engine.h"
#endif
