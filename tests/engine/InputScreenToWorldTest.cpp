// From a finger on the screen to the board: the play camera's conversions, and a tap that
// picks the bead under it.

#include "PhysicsFixture.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

namespace physics_test {
namespace {

Camera* MakePlayCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition({0, 0, -20});
    auto* camera = go->AddComponent<Camera>();
    camera->projection = Camera::Projection::Orthographic;
    camera->orthographicSize = 10.0f;
    return camera;
}

struct PointCase {
    const char* name;
    glm::vec2 screen;
    glm::vec2 world;
};

class PlayCamera : public ::testing::TestWithParam<PointCase> {};

TEST_P(PlayCamera, ScreenAndWorldRoundTrip) {
    Harness h;
    Camera* camera = MakePlayCamera();
    const PointCase& c = GetParam();
    glm::vec3 world = camera->ScreenToWorldPoint({c.screen, 20.0f});
    EXPECT_NEAR(world.x, c.world.x, 1e-4f);
    EXPECT_NEAR(world.y, c.world.y, 1e-4f);
    EXPECT_NEAR(world.z, 0.0f, 1e-4f);
    glm::vec3 back = camera->WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    EXPECT_NEAR(back.z, 20.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Points, PlayCamera,
    ::testing::Values(PointCase{"Centre", {540, 960}, {0, 0}},
                      // The right edge is half the visible width: 10 / (1920 / 1080).
                      PointCase{"RightEdge", {1080, 960}, {10.0f / (1920.0f / 1080.0f), 0}},
                      PointCase{"TopLeft", {0, 1920}, {-5.625f, 10}},
                      PointCase{"BottomRight", {1080, 0}, {5.625f, -10}},
                      PointCase{"DropHeight", {810, 1632}, {2.8125f, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the bead-picking booster does: a ray from the camera through the touch.
struct Picker : Behaviour {
    uint32_t mask = Physics::kAllLayers;
    std::vector<std::string> picked;

  protected:
    void OnUpdate() override {
        if (Input::TouchCount() == 0 || Input::GetTouch(0).phase != TouchPhase::Began) return;
        Ray ray = Camera::Main()->ScreenPointToRay(Input::GetTouch(0).position);
        if (auto hit = Physics::Raycast(ray, Physics::kInfinity, mask))
            picked.push_back(hit->collider->gameObject()->name);
    }
};

TEST(InputToWorld, TapPicksTheBeadUnderTheFingerOnTheBeadLayer) {
    Harness h;
    Camera* camera = MakePlayCamera();
    GameObject* bead = MakeBead({2, -3, 0}, {.kinematic = true, .layer = 8});
    bead->name = "bead";
    MakeBox("backdrop", {0, 0, 5}, {20, 30, 1});
    auto* picker = GameObject::Create("picker")->AddComponent<Picker>();
    picker->mask = 1u << 8;
    glm::vec2 onBead = glm::vec2(camera->WorldToScreenPoint({2.2f, -3.1f, 0}));
    h.input().Tap(onBead);
    h.RunFrames(3);
    h.input().Tap({100, 100});  // empty board: only the backdrop, not on the mask
    h.RunFrames(3);
    EXPECT_EQ(picker->picked, std::vector<std::string>{"bead"});
}

}  // namespace
}  // namespace physics_test
