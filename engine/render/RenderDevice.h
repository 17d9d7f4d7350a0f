#pragma once
// RenderDevice: what the renderer needs from a graphics API. GlesDevice draws with
// OpenGL ES 3.0; NullDevice draws nothing but counts the same statistics, for tests and
// for measuring the renderer's own CPU cost.
//
// A frame: BeginFrame, then per camera BeginPass + DrawMesh/DrawUi, then EndFrame.
// Screen passes draw into the device's frame buffer (the logical screen size), which
// EndFrame shows in the window; ReadPixels reads it or a RenderTexture back.

#include "engine/render/FrameStats.h"
#include "engine/render/Shader.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <vector>

namespace engine {

class Material;
class Mesh;
class RenderTexture;
class Texture;
class UiDrawList;

/// Per-instance data of a mesh draw (attributes 5..11 of a shader).
struct InstanceData {
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec4 color2{1.0f};
    glm::vec4 params{0.0f};
};

struct ViewUniforms {
    glm::mat4 viewProjection{1.0f};
    glm::vec3 cameraPosition{0.0f};
    glm::vec3 cameraForward{0.0f, 0.0f, 1.0f};
    bool orthographic = true;
    float time = 0.0f;
};

struct PassSetup {
    const RenderTexture* target = nullptr;  ///< null: the screen frame buffer
    glm::ivec4 viewport{0};                 ///< x, y, width, height in target pixels
    bool clearColor = true;
    glm::vec4 color{0.0f, 0.0f, 0.0f, 1.0f};
    bool clearDepth = true;
};

struct MeshDraw {
    const Mesh* mesh = nullptr;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;  ///< 0 draws every index from firstIndex
    const Shader* shader = nullptr;
    const Material* material = nullptr;  ///< uniforms and extra textures; may be null
    const Texture* texture = nullptr;    ///< unit 0; null binds white
    const InstanceData* instances = nullptr;
    uint32_t instanceCount = 1;
    BlendMode blend = BlendMode::Opaque;
    bool depthTest = true;
    bool depthWrite = true;
    const ViewUniforms* view = nullptr;
};

class RenderDevice {
  public:
    virtual ~RenderDevice() = default;

    /// True when the device produces pixels (GL), false for the null device.
    virtual bool drawsPixels() const = 0;
    /// Frees resources released since the last frame; sizes the screen frame buffer.
    virtual void BeginFrame(glm::ivec2 screenSize) = 0;
    virtual void BeginPass(const PassSetup& pass) = 0;
    virtual void DrawMesh(const MeshDraw& draw) = 0;
    /// Draws every batch of `list` over the current pass, `targetSize` pixels wide and high.
    virtual void DrawUi(const UiDrawList& list, glm::vec2 targetSize) = 0;
    /// Shows the frame in the window, when there is one.
    virtual void EndFrame() = 0;
    /// Does what showing the frame costs (a multisampled screen is resolved) and waits until
    /// the drawing is done: what timing a frame needs, with or without a window.
    virtual void Finish() {}
    /// RGBA8, top row first, of a render texture or (null) the screen frame buffer.
    /// False (with a log line) when there is nothing to read.
    virtual bool ReadPixels(const RenderTexture* target, std::vector<uint8_t>& rgba, int& width,
                            int& height) = 0;

    /// The last finished frame's statistics (the current one's while drawing).
    const FrameStats& stats() const { return lastFrame_; }
    const FrameStats& currentStats() const { return current_; }

  protected:
    void CountDraw(int64_t triangles, int instances) {
        ++current_.drawCalls;
        current_.triangles += triangles;
        current_.instances += instances;
    }
    void StartStats() { current_.Reset(); }
    void FinishStats() { lastFrame_ = current_; }
    FrameStats& mutableStats() { return current_; }

  private:
    FrameStats current_;
    FrameStats lastFrame_;
};

}  // namespace engine
