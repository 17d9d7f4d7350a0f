/*
 * Hands out the installed host, which must be in place before the call.
 */
#include "engine/platform/ApplicationHost.h"

#include <cassert>

namespace engine {

ApplicationHost& ApplicationHost::Current() {
    assert(current_ && "no Engine is running: create one (or a testing::Harness) first");
    return *current_;
}

}  // namespace engine
