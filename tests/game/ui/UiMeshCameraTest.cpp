// The camera of UI meshes sees exactly the screen in pixels, whatever its size, and only
// the layer kept for them, after the scene's camera and without wiping it.

#include "content/panels/UiMeshCamera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

struct ScreenCase {
    int width;
    int height;
};

class UiMeshCameraTest : public testing::TestWithParam<ScreenCase> {};

TEST_P(UiMeshCameraTest, FollowsTheScreenInPixels) {
    engine::testing::Harness h;
    engine::GameObject* go = engine::GameObject::Create("UiMeshCamera");
    go->AddComponent<engine::Camera>();
    go->AddComponent<content::UiMeshCamera>();
    const ScreenCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    h.RunFrames(1);
    auto* camera = go->GetComponent<engine::Camera>();
    EXPECT_TRUE(camera->orthographic());
    EXPECT_FLOAT_EQ(camera->orthographicSize, c.height * 0.5f);
    // The screen's corners, in the overlay canvas's world space, are the view's corners.
    const glm::vec3 bottomLeft = camera->ScreenToWorldPoint({0.0f, 0.0f, 100.0f});
    const glm::vec3 topRight = camera->ScreenToWorldPoint(
        {static_cast<float>(c.width), static_cast<float>(c.height), 100.0f});
    EXPECT_NEAR(bottomLeft.x, 0.0f, 0.5f);
    EXPECT_NEAR(bottomLeft.y, 0.0f, 0.5f);
    EXPECT_NEAR(topRight.x, static_cast<float>(c.width), 0.5f);
    EXPECT_NEAR(topRight.y, static_cast<float>(c.height), 0.5f);
    EXPECT_EQ(camera->cullingMask, 1u << content::kUiMeshLayer);
    EXPECT_FALSE(camera->clearColorBuffer);
    EXPECT_TRUE(camera->clearDepth);
    EXPECT_GT(camera->depth, 0);
    EXPECT_GT(camera->farClipPlane - content::UiMeshCamera::kStandOff, 5000.0f + 100.0f)
        << "a panel at z 5000 and its ring's depth are inside the view";
    engine::Screen::SetSize(1080, 1920);
}

INSTANTIATE_TEST_SUITE_P(Screens, UiMeshCameraTest,
                         testing::Values(ScreenCase{1080, 1920}, ScreenCase{540, 960},
                                         ScreenCase{1080, 2340}));

}  // namespace
