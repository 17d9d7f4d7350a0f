/*
 * Keeps a frame's statistics without a graphics API: BeginFrame resets them and each accepted draw
 * adds to them.
 */
#include "engine/render/NullDevice.h"

#include "engine/core/Log.h"
#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/Mesh.h"
#include "engine/render/UiDrawList.h"

namespace engine {

void NullDevice::BeginFrame(glm::ivec2) {
    // The result is dropped, as this device has no GPU objects to free.
    GpuReleaseQueue::Take();
    StartStats();
}

void NullDevice::DrawMesh(const MeshDraw& draw) {
    if (!draw.mesh || !draw.shader || draw.instanceCount == 0) return;
    uint32_t available = static_cast<uint32_t>(draw.mesh->indices().size()) - draw.firstIndex;
    uint32_t count = draw.indexCount ? draw.indexCount : available;
    // 36 indices drawn with 10 instances count as 120 triangles; the cast widens the product to 64
    // bits before multiplying.
    CountDraw(static_cast<int64_t>(count / 3) * draw.instanceCount,
              static_cast<int>(draw.instanceCount));
}

void NullDevice::DrawUi(const UiDrawList& list, glm::vec2) {
    // Each UI batch counts as one draw with no instances.
    for (const UiBatch& batch : list.batches()) CountDraw(batch.indexCount / 3, 0);
    mutableStats().uiVertices += static_cast<int>(list.vertices().size());
}

bool NullDevice::ReadPixels(const RenderTexture*, std::vector<uint8_t>&, int&, int&) {
    Log::Warning("ReadPixels: the null device draws no pixels (use the GL device)");
    return false;
}

}  // namespace engine
