#pragma once
// SceneRenderer: the engine's RenderSystem. Each frame (phase 7) it draws every enabled
// camera in increasing depth (clear, viewport, culling mask by layer, target texture) with
// the renderer components listed on active objects, then the UI draw lists: camera lists
// after their camera, overlay lists over the whole screen (see UiDrawList.h).
//
//   engine.Install(std::make_unique<engine::SceneRenderer>(engine::SceneRenderer::CreateDevice(settings)));
//
// With the null device it does all the CPU work and counts draws, but produces no pixels.

#include "engine/core/Systems.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GlesDevice.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderQueue.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Camera;
class UiDrawList;

class SceneRenderer final : public RenderSystem {
  public:
    explicit SceneRenderer(std::unique_ptr<RenderDevice> device);
    ~SceneRenderer() override;

    /// The GL device, or the null device (after a log line) when GL is unavailable.
    static std::unique_ptr<RenderDevice> CreateDevice(const GlesSettings& settings);
    /// The installed renderer, or null.
    static SceneRenderer* Current();

    void Render() override;

    RenderDevice& device() { return *device_; }
    /// Draw calls and triangles of the last frame.
    const FrameStats& stats() const { return device_->stats(); }
    /// Writes the last frame's screen as a PNG; false (with a log line) when there are no
    /// pixels (the null device) or the file cannot be written.
    bool Screenshot(const std::filesystem::path& path);
    /// RGBA8, top row first, of the last frame's screen.
    bool ReadScreen(std::vector<uint8_t>& rgba, int& width, int& height);

    /// Where RequestScreenshot writes; empty (the default) ignores requests.
    void SetScreenshotDirectory(const std::filesystem::path& directory) {
        screenshotDir_ = directory;
    }
    /// Asks for <directory>/<name>.png of the frame drawn next (autoplay passing a screen).
    void RequestScreenshot(const std::string& name);
    /// Draws only frames that a screenshot was asked for (and, on a Screenshot call, the
    /// present state): headless runs on software GL stay fast. Simulation (particles,
    /// trails, UI) does not depend on drawing.
    bool drawOnlyForScreenshots = false;
    /// Meshes with detail levels drawn by their size on screen (false: always in full).
    bool meshDetailLevels = true;

  private:
    void DrawFrame();
    void DrawCamera(Camera& camera);
    void DrawUiLists(const Camera* camera, glm::vec2 targetSize);

    std::unique_ptr<RenderDevice> device_;
    RenderQueue queue_;
    void WriteRequestedScreenshots();

    std::vector<UiDrawList*> uiScratch_;
    std::filesystem::path screenshotDir_;
    std::vector<std::string> screenshotRequests_;
};

}  // namespace engine
