/*
 * Implements the device interface by counting alone: EndFrame copies the running counts to those
 * stats() returns, so until then stats() still describes the previous frame, while currentStats()
 * shows the one being drawn.
 */
#pragma once
// NullDevice: draws nothing, counts what a real device would draw.

#include "engine/render/RenderDevice.h"

namespace engine {

class NullDevice final : public RenderDevice {
  public:
    bool drawsPixels() const override { return false; }
    void BeginFrame(glm::ivec2 screenSize) override;
    void BeginPass(const PassSetup&) override {}
    void DrawMesh(const MeshDraw& draw) override;
    void DrawUi(const UiDrawList& list, glm::vec2 targetSize) override;
    void EndFrame() override { FinishStats(); }
    bool ReadPixels(const RenderTexture* target, std::vector<uint8_t>& rgba, int& width,
                    int& height) override;
};

}  // namespace engine
