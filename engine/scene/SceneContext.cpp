/*
 * Returns the installed scene context, asserting in debug builds that one exists.
 */
#include "engine/scene/SceneContext.h"

#include <cassert>

namespace engine {

SceneContext& SceneContext::Current() {
    assert(current_ && "no Engine is running: create one (or a testing::Harness) first");
    return *current_;
}

}  // namespace engine
