// The board's feedback as a player sees it, rendered offscreen through the real content: a
// merge mid-pop with its burst, a chain with its combo text, the jar with the next bead
// waiting, the board on tablet and square screens, and a bracelet filled to 100 %.

#include "content/Content.h"
#include "content/art/BeadKinds.h"
#include "content/game/GamePrefabs.h"
#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "PngPixels.h"
#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "content/game/GameScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace panels = content::panels;

namespace {

using VeskStudio::Frame::_02_Manager::PoolManager;

std::filesystem::path Output(const std::string& name) {
    return std::filesystem::path(BEADMERGE_TEST_OUTPUT) / name;
}

int Difference(glm::ivec4 a, glm::ivec4 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

struct Board {
    // The options have to be complete when the harness is constructed, so a lambda called on the
    // spot fills them in.
    engine::testing::Harness h{[] {
        engine::testing::HarnessOptions options;
        options.renderWithGl = true;
        return options;
    }()};
    BallManager* balls = nullptr;

    explicit Board(int width = 1080, int height = 1920) {
        engine::Screen::SetSize(width, height);
        first_start::BootReturningPlayer(h);
        h.RunFor(0.5f);
        EXPECT_TRUE(h.Tap(content::panels::kMainPanel + "/" + panels::main::kStartGameBtn));
        EXPECT_TRUE(
            h.RunUntil([&] { return h.Find(content::panels::kInGamePanel) != nullptr; }, 3.0f));
        h.RunFrames(2);
        balls = h.Find(content::board::kManagersPath)->GetComponent<BallManager>();
    }
    ~Board() { engine::Screen::SetSize(1080, 1920); }

    Ball* Place(int kind, glm::vec2 at) {
        auto* ball = PoolManager::Instance->GetGameObject<Ball>(
            content::BallPrefab(static_cast<BallType>(kind)));
        ball->transform()->SetParent(balls->ballParent.Get());
        ball->MoveTo({at.x, at.y, 0.0f});
        ball->EnablePhysics();
        ball->rb->SetVelocity(glm::vec3(0.0f));
        return ball;
    }
    /// A resting row of mixed kinds along the floor.
    void Pile() {
        float x = -5.4f;
        for (int k : {5, 3, 7, 2, 4, 6, 1, 3}) {
            const float r = content::BeadRadius(static_cast<BallType>(k));
            if (x + 2.0f * r > 5.4f) break;
            Place(k, {x + r, -7.4f + r + 0.05f});
            x += 2.0f * r + 0.05f;
        }
        h.RunFor(1.5f);
    }
    glm::ivec2 PixelOf(glm::vec2 world) const {
        glm::vec3 s = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {static_cast<int>(s.x), engine::Screen::height() - 1 - static_cast<int>(s.y)};
    }
};

TEST(BoardFeelScreenshot, AMergePopsWithAVisibleBurstAndAChainShowsItsCombo) {
    Board b;
    b.Pile();
    screenshot::PngPixels before;
    ASSERT_TRUE(b.h.Screenshot(Output("merge-before.png")));
    before = screenshot::LoadPng(Output("merge-before.png"));
    // Two kind-8 beads meet in the middle: a kind-9 bead pops in, big enough to shake.
    const float r = content::BeadRadius(BallType::BIXI);
    b.Place(8, {-0.95f * r, 1.0f});
    b.Place(8, {0.95f * r, 1.0f});
    b.h.RunFrames(4);
    ASSERT_TRUE(b.h.Screenshot(Output("merge-pop.png")));
    screenshot::PngPixels pop = screenshot::LoadPng(Output("merge-pop.png"));
    // Above the merge point, where the new bead (already falling) is not, the burst and the
    // flash change the backdrop. Pixels count down from the top.
    int changed = 0;
    const glm::ivec2 centre = b.PixelOf({0.0f, 1.0f});
    const float rNew = content::BeadRadius(BallType::HAILANBAO) * 96.0f;
    for (int a = 1; a < 18; ++a) {
        const float t = static_cast<float>(a) * 0.1745f;
        const glm::ivec2 p =
            centre + glm::ivec2(glm::vec2(std::cos(t), -std::sin(t)) * (rNew * 1.1f));
        if (Difference(pop.At(p.x, p.y), before.At(p.x, p.y)) > 30) ++changed;
    }
    EXPECT_GT(changed, 6) << "the burst shows on the pale backdrop";

    b.h.RunFor(1.5f);
    // Three quick merges in a row, side by side above the pile.
    for (int i = 0; i < 3; ++i) {
        const float x = -3.0f + 3.0f * static_cast<float>(i);
        const float k = content::BeadRadius(BallType::ZISHIYING);
        b.Place(1, {x - 0.95f * k, 4.0f});
        b.Place(1, {x + 0.95f * k, 4.0f});
        b.h.RunFrames(12);
    }
    // Three merges in a row, and any that a bead they make goes on to make with the pile.
    const std::string combo = b.h.TextOf(
        content::panels::Path(content::panels::kInGamePanel, content::panels::in_game::kComboText));
    const std::string prefix = "连击 ×";
    ASSERT_EQ(combo.rfind(prefix, 0), 0u) << combo;
    EXPECT_GE(std::stoi(combo.substr(prefix.size())), 3) << combo;
    EXPECT_TRUE(b.h.IsVisible(content::panels::Path(content::panels::kInGamePanel,
                                                    content::panels::in_game::kComboText)));
    ASSERT_TRUE(b.h.Screenshot(Output("merge-combo.png")));
}

TEST(BoardFeelScreenshot, TheJarShowsItsSidesAndTheNextBeadWaitingAtTheDropLine) {
    Board b;
    b.Pile();
    auto* ghost =
        b.h.Find(std::string(content::board::kBoard) + "/" + content::board::kNextBallGhost)
            ->GetComponent<engine::SpriteRenderer>();
    ASSERT_TRUE(ghost->enabled()) << "no bead held: the next one waits";
    ASSERT_TRUE(b.h.Screenshot(Output("jar-waiting-bead.png")));
    screenshot::PngPixels px = screenshot::LoadPng(Output("jar-waiting-bead.png"));
    const glm::ivec2 at = b.PixelOf({0.0f, 7.0f});
    const glm::ivec2 beside = b.PixelOf({2.5f, 7.0f});
    EXPECT_GT(Difference(px.At(at.x, at.y), px.At(beside.x, beside.y)), 40)
        << "the waiting bead shows";
    const glm::ivec2 glass = b.PixelOf({5.55f, 0.0f});
    const glm::ivec2 inside = b.PixelOf({4.0f, 0.0f});
    EXPECT_GT(Difference(px.At(glass.x, glass.y), px.At(inside.x, inside.y)), 12)
        << "the glass side shows";

    b.h.input().Press({540.0f, 1300.0f});
    b.h.RunFrames(2);
    EXPECT_FALSE(ghost->enabled()) << "a held bead replaces the waiting one";
    b.h.input().Release();
    b.h.RunFrames(1);
}

// Glass as the player sees it over the pale pink backdrop: clearly apart from it, and
// blue where the backdrop is warm. A side faded back to a faint line is neither.
bool Glass(glm::ivec4 p, glm::ivec4 backdrop) {
    return Difference(p, backdrop) >= 100 && p.b - p.r >= 30;
}

struct JarShape {
    int width, height;
};

class JarLookScreenshot : public testing::TestWithParam<JarShape> {};

// The jar's sides and floor read at a glance: each a band of solid glass about a third of a
// unit thick (some 30 pixels on a phone), counted across the columns where the walls stand
// and down the rows where the floor lies.
TEST_P(JarLookScreenshot, TheSidesAndFloorAreThickSolidGlass) {
    const JarShape& shape = GetParam();
    Board b(shape.width, shape.height);
    const std::string file =
        "jar-look-" + std::to_string(shape.width) + "x" + std::to_string(shape.height) + ".png";
    ASSERT_TRUE(b.h.Screenshot(Output(file)));
    screenshot::PngPixels px = screenshot::LoadPng(Output(file));
    ASSERT_EQ(px.w, shape.width);
    const float unit = static_cast<float>(b.PixelOf({1.0f, 0.0f}).x - b.PixelOf({0.0f, 0.0f}).x);
    const int thick = static_cast<int>(0.25f * unit);
    for (float y : {-4.0f, 0.0f, 3.0f}) {
        const glm::ivec2 middle = b.PixelOf({0.0f, y});
        const glm::ivec4 backdrop = px.At(b.PixelOf({2.0f, y}).x, middle.y);
        for (float side : {-1.0f, 1.0f}) {
            const int from = std::clamp(b.PixelOf({side * 4.5f, y}).x, 0, px.w - 1);
            const int to = std::clamp(b.PixelOf({side * 6.5f, y}).x, 0, px.w - 1);
            int glass = 0;
            for (int x = std::min(from, to); x <= std::max(from, to); ++x)
                if (Glass(px.At(x, middle.y), backdrop)) ++glass;
            EXPECT_GE(glass, thick) << "the " << (side < 0 ? "left" : "right") << " side at height "
                                    << y << " on " << file;
        }
    }
    for (float x : {-3.0f, 0.5f, 3.0f}) {
        const glm::ivec2 column = b.PixelOf({x, 0.0f});
        const glm::ivec4 backdrop = px.At(column.x, b.PixelOf({x, -5.0f}).y);
        const int top = b.PixelOf({x, -6.5f}).y, bottom = b.PixelOf({x, -8.5f}).y;
        int glass = 0;
        for (int y = top; y <= std::min(bottom, px.h - 1); ++y)
            if (Glass(px.At(column.x, y), backdrop)) ++glass;
        EXPECT_GE(glass, thick) << "the floor at " << x << " on " << file;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, JarLookScreenshot,
                         testing::Values(JarShape{1080, 1920}, JarShape{1080, 2340},
                                         JarShape{1440, 1920}, JarShape{1920, 1920}),
                         [](const testing::TestParamInfo<JarShape>& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

struct ShapeCase {
    const char* file;
    int width, height;
};

class BoardShapeScreenshot : public testing::TestWithParam<ShapeCase> {};

TEST_P(BoardShapeScreenshot, TheJarStandsWholeOnTheScreen) {
    const ShapeCase& c = GetParam();
    Board b(c.width, c.height);
    b.Pile();
    ASSERT_TRUE(b.h.Screenshot(Output(c.file)));
    screenshot::PngPixels px = screenshot::LoadPng(Output(c.file));
    // The picture must have the screen's own size, or the pixel positions worked out below would
    // not fit it.
    ASSERT_EQ(px.w, c.width);
    ASSERT_EQ(px.h, c.height);
    // The glass sides lie on screen, a little inside from the jar's edges.
    for (float x : {-5.55f, 5.55f}) {
        const glm::ivec2 glass = b.PixelOf({x, 0.0f});
        EXPECT_GE(glass.x, 0);
        EXPECT_LT(glass.x, c.width);
    }
}

// On a screen wider than the backdrop picture the picture is stretched across: no band of
// another tone down either side, on the menu or behind the jar.
TEST(BoardFeelScreenshot, TheBackdropReachesTheSidesOfASquareScreen) {
    engine::testing::HarnessOptions options;
    options.renderWithGl = true;
    engine::testing::Harness h(options);
    engine::Screen::SetSize(1920, 1920);
    first_start::BootReturningPlayer(h);
    h.RunFor(0.5f);
    auto expectEvenSides = [&](const std::string& file) {
        ASSERT_TRUE(h.Screenshot(Output(file)));
        screenshot::PngPixels px = screenshot::LoadPng(Output(file));
        ASSERT_EQ(px.w, 1920);
        for (int y : {1100, 1500}) {
            EXPECT_LT(Difference(px.At(8, y), px.At(360, y)), 8) << file << " left, row " << y;
            EXPECT_LT(Difference(px.At(1911, y), px.At(1560, y)), 8) << file << " right, row " << y;
        }
    };
    expectEvenSides("menu-1x1.png");
    ASSERT_TRUE(h.Tap(content::panels::kMainPanel + "/" + panels::main::kStartGameBtn));
    ASSERT_TRUE(h.RunUntil([&] { return h.Find(content::panels::kInGamePanel) != nullptr; }, 3.0f));
    h.RunFrames(2);
    expectEvenSides("board-empty-1x1.png");
    engine::Screen::SetSize(1080, 1920);
}

INSTANTIATE_TEST_SUITE_P(Shapes, BoardShapeScreenshot,
                         testing::Values(ShapeCase{"board-3x4.png", 1440, 1920},
                                         ShapeCase{"board-1x1.png", 1920, 1920}),
                         [](const testing::TestParamInfo<ShapeCase>& info) {
                             return std::string(info.param.width == info.param.height ? "Square"
                                                                                      : "Tablet");
                         });

TEST(BoardFeelScreenshot, AFullBraceletReadsAHundredPercentOnOneLine) {
    engine::testing::HarnessOptions options;
    options.renderWithGl = true;
    engine::testing::Harness h(options);
    first_start::BootReturningPlayer(h);
    h.RunFor(0.5f);
    PlayerData& record = *GameDataManager::Instance->PlayerData();
    record.currentScId = "2";
    record.GetOrCreateUnlockStatus("1")->Unlocked = true;
    record.GetOrCreateUnlockStatus("2")->CurrentExp = 2500;
    record.currentScUnlockProgress = 1.0f;
    auto* registry = UI_LogicalManager::Instance.Get();
    auto* ui = VeskStudio::Frame::_02_Manager::UIManager::Instance.Get();
    ui->HidePanel(registry->GetMainPanel());
    ui->ShowPanel(registry->GetMainPanel(),
                  VeskStudio::Frame::_02_Manager::PanelDisplayLayer::layer02, false);
    h.RunFor(0.5f);
    EXPECT_EQ(h.TextOf(panels::Path(content::panels::kMainPanel, panels::main::kFillbarObj,
                                    panels::main::kFillText)),
              "100.00%");
    ASSERT_TRUE(h.Screenshot(Output("fill-100.png")));
}

}  // namespace
