// The jar on phones and tablets: at every screen shape the walls stand where the camera
// shows them, a held bead cannot be dragged into a wall, and beads resting against the
// walls are whole on screen.

#include "content/Content.h"
#include "content/art/BeadKinds.h"
#include "content/game/GameScene.h"
#include "content/panels/PanelPaths.h"

#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/WallFixer.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Boots the game at one screen size per case, starts a round and compares three measures in world
// units: the walls' inner faces, the edges of the camera's view and the beads' outlines.
// DropAtEdge plays one bead with real pointer input and checks it while it is held. The test then
// lets the pile settle and checks the beads at rest. The screen size must be set before booting
// and put back afterwards, because it is shared by the whole process.
struct Shape {
    const char* name;
    int width, height;
};

class ScreenShapeTest : public testing::TestWithParam<Shape> {
  protected:
    engine::testing::Harness h;
    BallManager* balls = nullptr;
    WallFixer* walls = nullptr;
    engine::Camera* camera = nullptr;

    void SetUp() override {
        engine::Screen::SetSize(GetParam().width, GetParam().height);
        ASSERT_TRUE(first_start::BootReturningPlayer(h));
        h.RunFor(0.5f);
        ASSERT_TRUE(
            h.Tap(content::panels::kMainPanel + "/" + content::panels::main::kStartGameBtn));
        ASSERT_TRUE(
            h.RunUntil([&] { return h.Find(content::panels::kInGamePanel) != nullptr; }, 2.0f));
        h.RunFrames(2);
        balls = h.Find(content::board::kManagersPath)->GetComponent<BallManager>();
        walls = h.Find(content::board::kWallsPath)->GetComponent<WallFixer>();
        camera = engine::Camera::Main();
        ASSERT_TRUE(balls && walls && camera);
    }
    void TearDown() override { engine::Screen::SetSize(1080, 1920); }

    float VisibleLeft() const { return camera->ViewportToWorldPoint({0.0f, 0.5f, 0.0f}).x; }
    float VisibleRight() const { return camera->ViewportToWorldPoint({1.0f, 0.5f, 0.0f}).x; }
    /// A screen point at the given edge's last pixel, halfway up, clear of the panels.
    glm::vec2 Edge(bool right) const {
        return {right ? static_cast<float>(engine::Screen::width()) - 1.0f : 0.0f,
                static_cast<float>(engine::Screen::height()) * 0.5f};
    }
    /// Takes the next bead (as `kind`) at one edge and lets it go there.
    void DropAtEdge(BallType kind, bool right) {
        // The index counts from zero while the kinds' values are one higher, hence the
        // subtraction.
        balls->nextBallIndex = static_cast<int32_t>(kind) - 1;
        // The press starts at the opposite edge, so the bead is dragged across the whole width and
        // pushed against the wall it is meant to stop at.
        h.input().Press(Edge(!right));
        h.RunFrames(2);
        h.input().MoveTo(Edge(right));
        h.RunFrames(2);
        ASSERT_TRUE(balls->currentBall);
        const Ball* held = balls->currentBall.Get();
        // The limits apply to the bead's rim, so its radius is taken off or added to the centre; a
        // centre inside the walls would not be enough.
        const float r = content::BeadRadius(kind);
        const float x = held->transform()->position().x;
        EXPECT_GE(x - r, walls->InnerLeft() - 1e-4f) << "dragged into the left wall";
        EXPECT_LE(x + r, walls->InnerRight() + 1e-4f) << "dragged into the right wall";
        h.input().Release();
        h.RunFor(0.4f);
    }
};

TEST_P(ScreenShapeTest, TheWallsStandOnScreenAndNoBeadIsCutByTheEdge) {
    const float half = content::BoardLayout::kJarHalfWidth;
    EXPECT_GE(walls->InnerLeft(), VisibleLeft() - 1e-4f);
    EXPECT_LE(walls->InnerRight(), VisibleRight() + 1e-4f);
    EXPECT_NEAR(walls->InnerRight() - walls->InnerLeft(), 2.0f * std::min(half, VisibleRight()),
                1e-3f)
        << "as wide as the screen shows, never wider than the jar";
    EXPECT_NEAR(walls->InnerLeft() + walls->InnerRight(), 0.0f, 1e-4f) << "centred";

    for (int i = 0; i < 6; ++i)
        DropAtEdge(i % 3 == 0 ? BallType::KONGQUESHI : BallType::SHANHUSHI, i % 2 == 0);
    h.RunFor(3.0f);
    const float pixel =
        (VisibleRight() - VisibleLeft()) / static_cast<float>(engine::Screen::width());
    int resting = 0;
    for (const auto& child : balls->ballParent->gameObject()->children()) {
        const Ball* b = child->GetComponent<Ball>();
        if (!b || !b->CanBeMerged()) continue;
        ++resting;
        const float r = content::BeadRadius(b->ballType);
        const float x = child->transform()->position().x;
        EXPECT_GE(x - r, VisibleLeft() - pixel) << GetParam().name << ": cut by the left edge";
        EXPECT_LE(x + r, VisibleRight() + pixel) << GetParam().name << ": cut by the right edge";
    }
    EXPECT_GT(resting, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, ScreenShapeTest,
    testing::Values(Shape{"Phone9x16", 1080, 1920}, Shape{"Phone9x19_5", 1080, 2340},
                    Shape{"Tablet3x4", 1440, 1920}, Shape{"Square1x1", 1920, 1920}),
    [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

}  // namespace
