#pragma once
// ScreenshotScene: a headless engine drawing with the GL device into a screen of a chosen
// size, with helpers to place a camera, render a frame, save it under the test output
// directory and look at its pixels.

#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace screenshot {

struct Rgba {
    int r, g, b, a;
};

class ScreenshotScene {
  public:
    /// `samples` per pixel of the frame buffers; the harness's default unless given.
    ScreenshotScene(int width, int height, int samples = engine::testing::HarnessOptions{}.samples);

    engine::testing::Harness& harness() { return harness_; }
    engine::SceneRenderer& renderer() { return *renderer_; }
    bool hasPixels() const { return renderer_->device().drawsPixels(); }

    /// An orthographic camera at z = -20 looking down +z, `halfHeight` units tall each way.
    engine::Camera* AddCamera(float halfHeight, glm::vec4 clearColor);

    /// Runs one frame and reads the screen back; writes <output>/<name>.png.
    void Capture(const std::string& name);
    Rgba At(int x, int y) const;  ///< pixel, origin top left
    /// How many distinct colours the image has (a blank frame has one).
    int DistinctColors() const;
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    engine::testing::Harness harness_;
    engine::SceneRenderer* renderer_;
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

/// Colour distance: the largest channel difference.
int Distance(Rgba a, Rgba b);
Rgba FromHex(uint32_t rgb);

}  // namespace screenshot
