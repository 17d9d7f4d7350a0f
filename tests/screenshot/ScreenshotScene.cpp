/*
 * Runs the engine with GL rendering and keeps a copy of the last captured frame for pixel checks.
 * The renderer is looked up once the harness is built, an order set by the member declarations.
 * Cameras and objects come next, then Capture draws a frame and fills the buffer that At and
 * DistinctColors read, so At must not be called before it.
 */
#include "ScreenshotScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>

namespace screenshot {

ScreenshotScene::ScreenshotScene(int width, int height, int samples)
    : harness_(engine::testing::HarnessOptions{.renderWithGl = true, .samples = samples}),
      renderer_(engine::SceneRenderer::Current()),
      width_(width),
      height_(height) {
    harness_.engine().SetScreenSize(width, height);
}

engine::Camera* ScreenshotScene::AddCamera(float halfHeight, glm::vec4 clearColor) {
    engine::GameObject* go = engine::GameObject::Create("Camera");
    go->transform()->SetPosition({0.0f, 0.0f, -20.0f});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->projection = engine::Camera::Projection::Orthographic;
    camera->orthographicSize = halfHeight;
    camera->clearColor = clearColor;
    go->tag = "MainCamera";
    return camera;
}

// A failed assertion returns from this function only; the calling test carries on.
void ScreenshotScene::Capture(const std::string& name) {
    harness_.RunFrames(1);
    int w = 0, h = 0;
    ASSERT_TRUE(renderer_->ReadScreen(pixels_, w, h));
    ASSERT_EQ(w, width_);
    ASSERT_EQ(h, height_);
    EXPECT_TRUE(harness_.Screenshot(std::string(BEADMERGE_TEST_OUTPUT) + "/" + name + ".png"));
}

Rgba ScreenshotScene::At(int x, int y) const {
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

int ScreenshotScene::DistinctColors() const {
    std::set<uint32_t> colors;
    // Alpha is ignored and counting stops at 1000 colours, so the result is a lower bound for rich
    // images.
    for (size_t i = 0; i + 3 < pixels_.size() && colors.size() < 1000; i += 4)
        colors.insert(pixels_[i] | (pixels_[i + 1] << 8) | (pixels_[i + 2] << 16));
    return static_cast<int>(colors.size());
}

int Distance(Rgba a, Rgba b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

// 0x0D0F21 gives 13, 15, 33 with full alpha; the top byte must be zero, or red would exceed 255.
Rgba FromHex(uint32_t rgb) {
    return {static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
            static_cast<int>(rgb & 0xFF), 255};
}

}  // namespace screenshot
