// The board late in a game reached through the start button, rendered offscreen: a picture
// people can look at, and a check that the board and its HUD are drawn where they should be.

#include "content/Content.h"
#include "content/art/BeadKinds.h"
#include "content/game/GamePrefabs.h"
#include "content/panels/PanelPaths.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/SceneNames.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

#include "PngPixels.h"
#include "content/game/GameScene.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>
#include <glm/vec4.hpp>

#include <cmath>
#include <filesystem>

namespace {

using Pixels = screenshot::PngPixels;
using screenshot::LoadPng;

using content::panels::kInGamePanel;
using content::panels::kLoadingPanel;
using content::panels::kMainPanel;

TEST(GameBoardScreenshot, ALateBoardShowsBeadsInTheContainerUnderTheInGameHud) {
    engine::testing::HarnessOptions options;
    options.renderWithGl = true;
    engine::testing::Harness h(options);
    first_start::BootReturningPlayer(h);
    h.RunFor(0.5f);
    // Into the game as a player gets there: the start button, the loading cover, the board.
    ASSERT_TRUE(h.Tap(kMainPanel + "/" + content::panels::main::kStartGameBtn));
    ASSERT_TRUE(h.RunUntil([&] { return h.Find(kInGamePanel) != nullptr; }, 3.0f));
    auto* balls = h.Find(content::board::kManagersPath)->GetComponent<BallManager>();
    // A pile late in a game: rows of mixed kinds, bigger ones lower down, left to settle.
    const int kinds[] = {9, 7, 8, 6, 10, 5, 7, 6, 4, 5, 3, 6, 4, 2,
                         5, 3, 1, 4, 2,  3, 1, 2, 5, 1, 3, 2, 4, 1};
    float x = -5.0f, y = -6.0f;
    for (int k : kinds) {
        auto* ball = VeskStudio::Frame::_02_Manager::PoolManager::Instance->GetGameObject<Ball>(
            content::BallPrefab(static_cast<BallType>(k)));
        ball->transform()->SetParent(balls->ballParent.Get());
        float r = content::BeadRadius(static_cast<BallType>(k));
        if (x + r > 5.4f) {
            x = -5.0f;
            y += 2.0f;
        }
        ball->MoveTo({x + r, y, 0.0f});
        ball->EnablePhysics();
        ball->rb->SetVelocity(glm::vec3(0.0f));
        x += 2.0f * r + 0.1f;
    }
    h.RunFor(2.5f);
    h.input().Press({540.0f, 1500.0f});  // a held bead and its aim line
    h.RunFrames(2);
    ASSERT_EQ(h.engine().scenes().active().name(), SceneNames::kGame);
    EXPECT_TRUE(h.IsVisible(kInGamePanel)) << "the in-game HUD is up";
    EXPECT_EQ(h.Find(kMainPanel), nullptr) << "the menu is gone, not drawn over the board";
    EXPECT_EQ(h.Find(kLoadingPanel), nullptr) << "the cover is down";
    std::filesystem::path file =
        std::filesystem::path(BEADMERGE_TEST_OUTPUT) / "game-board-late.png";
    ASSERT_TRUE(h.Screenshot(file));
    Pixels px = LoadPng(file);
    ASSERT_EQ(px.w, 1080);
    ASSERT_EQ(px.h, 1920);
    glm::ivec4 sky = px.At(1000, 700);
    EXPECT_GT(sky.r, 200) << "the soft warm background between the HUD and the beads";
    EXPECT_GT(sky.r, sky.b);
    glm::ivec4 scoreCard = px.At(540 - 180, 122);
    EXPECT_GT(scoreCard.r, 235) << "the HUD's white score card at the top centre";
    EXPECT_GT(scoreCard.g, 225);
    glm::ivec4 videoBadge = px.At(268, 1716);
    EXPECT_GT(videoBadge.r, 200) << "the rose video badge of the first booster in the strip";
    EXPECT_LT(videoBadge.g, 170);
    // The bottom rows of the container hold beads: many pixels differ from the background.
    int coloured = 0;
    for (int x = 40; x < 1040; x += 8) {
        glm::ivec4 p = px.At(x, 1600);
        if (std::abs(p.r - sky.r) + std::abs(p.g - sky.g) + std::abs(p.b - sky.b) > 60) ++coloured;
    }
    EXPECT_GT(coloured, 30) << "beads rest on the floor";
    h.input().Release();
    h.RunFrames(1);
}

}  // namespace

namespace {

TEST(GameBoardScreenshot, TheLoadingCoverHidesTheBoardAndShowsTheLoadsProgress) {
    using namespace VeskStudio::Frame::_02_Manager;
    engine::testing::HarnessOptions options;
    options.renderWithGl = true;
    engine::testing::Harness h(options);
    first_start::BootReturningPlayer(h);
    h.RunFor(0.5f);
    h.LoadScene(SceneNames::kGame);
    h.RunFrames(1);
    UIManager::Instance->ShowPanel(UI_LogicalManager::Instance->GetLoadingPanel(),
                                   PanelDisplayLayer::layer02, false);
    EventManager::Instance->EventTrigger<float>(
        VeskStudio::Frame::_01_Base::GameConst::LoadingSceneProgress, 0.6f);
    h.RunFor(0.6f);
    EXPECT_EQ(h.TextOf(content::panels::Path(content::panels::kLoadingPanel,
                                             content::panels::loading::kProgressText)),
              "60%");
    std::filesystem::path file = std::filesystem::path(BEADMERGE_TEST_OUTPUT) / "loading-cover.png";
    ASSERT_TRUE(h.Screenshot(file));
    Pixels px = LoadPng(file);
    ASSERT_EQ(px.w, 1080);
    glm::ivec4 floor = px.At(540, 1800);
    EXPECT_GT(floor.r, 200) << "the cover, not the board's floor, fills the bottom";
    // The bar: rose over its first 60 %, the pale track after.
    glm::ivec4 filled = px.At(540 - 320 + 100, 960 + 270);
    glm::ivec4 empty = px.At(540 + 320 - 60, 960 + 270);
    EXPECT_LT(filled.g, 160) << "rose fill";
    EXPECT_GT(empty.g, 180) << "pale track";
}

}  // namespace
