#pragma once
// What the last frame cost the device: read by tests and benchmarks.

#include <cstdint>

namespace engine {

struct FrameStats {
    int drawCalls = 0;
    int64_t triangles = 0;
    int instances = 0;  ///< meshes drawn, counting each instance
    int uiVertices = 0;
    void Reset() { *this = {}; }
};

}  // namespace engine
