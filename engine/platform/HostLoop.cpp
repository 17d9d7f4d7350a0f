#include "engine/platform/HostLoop.h"

#include "engine/core/WorkerPool.h"

namespace engine::HostLoop {

void Run(Callbacks callbacks) {
    while (callbacks.frame()) {
    }
    if (callbacks.finished) callbacks.finished();
}

bool HostDrivesFrames() {
    return false;
}

void FrameDone() {
#ifdef ENGINE_NO_THREADS
    WorkerPool::Shared().RunQueued();  // background work has no thread of its own
#endif
}

}  // namespace engine::HostLoop
