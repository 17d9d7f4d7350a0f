/*
 * Gives a texture that cameras draw into a size and an id, queues that id for release on
 * destruction, and reads its pixels through the installed renderer's device.
 */
#include "engine/render/RenderTexture.h"

#include "engine/core/Log.h"
#include "engine/render/GpuReleaseQueue.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/SceneRenderer.h"

#include <algorithm>

namespace engine {

// Sizes below 1 are raised to 1, so 0 x -5 becomes 1 x 1.
RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), id_(GpuReleaseQueue::NextId()) {}

RenderTexture::~RenderTexture() {
    GpuReleaseQueue::Push(id_);
}

bool RenderTexture::ReadPixels(std::vector<uint8_t>& rgba) const {
    SceneRenderer* renderer = SceneRenderer::Current();
    if (!renderer) {
        Log::Error("RenderTexture::ReadPixels: no renderer is installed");
        return false;
    }
    // The device must be given somewhere to put the size; it is not passed on.
    int w = 0, h = 0;
    return renderer->device().ReadPixels(this, rgba, w, h);
}

bool RenderTexture::SavePng(const std::filesystem::path& path) const {
    std::vector<uint8_t> rgba;
    if (!ReadPixels(rgba)) return false;
    return PngEncoder::WriteFile(path, rgba, width_, height_);
}

}  // namespace engine
