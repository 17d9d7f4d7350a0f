// The in-game panel over a board in the middle of a game, rendered offscreen: the score
// counted up, the next bead previewed, one booster in stock and two asking for a video;
// then the same board with the bead-picking overlay of the second booster.

#include "content/Content.h"
#include "content/art/BeadKinds.h"
#include "content/game/GamePrefabs.h"
#include "content/panels/BoosterRow.h"
#include "content/panels/PanelPaths.h"
#include "content/ui/Style.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/05_Scene/LoadSceneManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "PngPixels.h"
#include "Scripts/Ball.h"
#include "Scripts/BoosterIds.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/So/BoosterConfigSo.h"
#include "Scripts/UI/UI_Booster.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "content/game/GameScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>
#include <glm/vec4.hpp>

#include <cmath>
#include <filesystem>

namespace {

using namespace VeskStudio::Frame::_02_Manager;
using Pixels = screenshot::PngPixels;
using screenshot::LoadPng;

// Drives the booted game to a chosen screen, saves it as a PNG and samples single pixels to prove
// that cards, badges and dimmers lie where expected. Two of the tests begin with StartGame, which
// enters the game from the menu, fills the board and sets a score; the booster-row test stays on
// the menu and shows a prefab built on the spot. Sample points count from the top left of a 1080 x
// 1920 picture and are often written as an anchor plus offsets, so a layout change has to be
// carried over into them.
const std::string kPanel = content::panels::kInGamePanel;

namespace in_game = content::panels::in_game;

template <class... Parts>
std::string PathIn(const Parts&... parts) {
    return content::panels::Path(kPanel, parts...);
}

/// A booster's button on the strip, by its place in BoosterIds::Rows().
template <class... Parts>
std::string BoosterButton(size_t booster, const Parts&... parts) {
    return PathIn(in_game::kBottomArea, BoosterIds::Rows()[booster].buttonName, parts...);
}

class InGamePanelScreenshot : public testing::Test {
  protected:
    // The options come from a lambda because the harness takes them in its constructor, before a
    // test body could switch GL on.
    engine::testing::Harness h{[] {
        engine::testing::HarnessOptions options;
        options.renderWithGl = true;
        return options;
    }()};

    void StartGame() {
        first_start::BootReturningPlayer(h);
        h.RunFor(0.5f);
        auto record = GameDataManager::Instance->GetPlayerData();
        record->booster001 = 3;
        record->HighestScore = 2680;
        ASSERT_TRUE(
            h.Tap(content::panels::kMainPanel + "/" + content::panels::main::kStartGameBtn));
        ASSERT_TRUE(
            h.RunUntil([&] { return h.Find(content::panels::kInGamePanel) != nullptr; }, 2.0f));
        auto* balls = h.Find(content::board::kManagersPath)->GetComponent<BallManager>();
        const int kinds[] = {8, 6, 7, 5, 4, 6, 3, 5, 2, 4, 1, 3, 2, 1, 4, 2, 3, 1};
        float x = -5.0f, y = -6.2f;
        for (int k : kinds) {
            auto* ball = PoolManager::Instance->GetGameObject<Ball>(
                content::BallPrefab(static_cast<BallType>(k)));
            ball->transform()->SetParent(balls->ballParent.Get());
            float r = content::BeadRadius(static_cast<BallType>(k));
            if (x + r > 5.4f) {
                x = -5.0f;
                y += 1.8f;
            }
            ball->MoveTo({x + r, y, 0.0f});
            ball->EnablePhysics();
            ball->rb->SetVelocity(glm::vec3(0.0f));
            x += 2.0f * r + 0.1f;
        }
        h.input().Tap({700.0f, 900.0f});  // one real drop: the preview shows the next bead
        h.RunFor(4.0f);                   // the pile's merges are over before the score is set
        EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnInGameScoreUpdate, 1286);
        h.RunFor(1.3f);
    }
};

TEST_F(InGamePanelScreenshot, MidGameTheHudTheStripAndTheBadges) {
    StartGame();
    ASSERT_EQ(h.TextOf(PathIn(in_game::kScorePanel, in_game::kJiFenText)), "1286");
    ASSERT_TRUE(h.IsVisible(BoosterButton(0, in_game::kNumberBadge)));
    ASSERT_TRUE(h.IsVisible(BoosterButton(1, in_game::kAdBadge)));
    ASSERT_TRUE(h.IsVisible(BoosterButton(2, in_game::kAdBadge)));
    std::filesystem::path file = std::filesystem::path(BEADMERGE_TEST_OUTPUT) / "ingame-panel.png";
    ASSERT_TRUE(h.Screenshot(file));
    Pixels px = LoadPng(file);
    ASSERT_EQ(px.w, 1080);
    ASSERT_EQ(px.h, 1920);
    // The score card is a translucent white box at the top centre.
    glm::ivec4 card = px.At(540 - 180, 22 + 100);
    EXPECT_GT(card.r, 235);
    EXPECT_GT(card.g, 225);
    // The count badge and the video badges are rose.
    glm::ivec4 badge = px.At(540 - 290 + 75 - 14, 1920 - 225 + 8 + 15);
    EXPECT_GT(badge.r, 200);
    EXPECT_LT(badge.g, 170) << "the count badge of the stocked booster";
    // The play area between the HUD and the strip shows the board (no panel over it).
    glm::ivec4 board = px.At(1000, 700);
    EXPECT_GT(board.r, 220);
    EXPECT_LT(std::abs(board.r - board.b), 40);

    ASSERT_TRUE(h.Tap(PathIn(in_game::kBackBtn)));
    std::filesystem::path quit = std::filesystem::path(BEADMERGE_TEST_OUTPUT) / "ingame-quit.png";
    ASSERT_TRUE(h.Screenshot(quit));
    Pixels q = LoadPng(quit);
    ASSERT_EQ(q.w, 1080);
    glm::ivec4 cardPixel = q.At(540, 960 - 60);
    EXPECT_GT(cardPixel.r, 240) << "the popup's opaque card in the middle";
    glm::ivec4 dimmedBoard = q.At(1000, 700);
    EXPECT_LT(dimmedBoard.r, board.r - 20) << "the board dimmed behind it";
}

TEST_F(InGamePanelScreenshot, TheShopsBoosterRowsInACard) {
    first_start::BootReturningPlayer(h);
    h.RunFor(0.5f);
    // The prefab is a local whose address goes to the UI manager, so the panel is hidden again at
    // the end of the test, while the prefab still exists.
    engine::Prefab shop{
        "BoosterShopDemo", [](engine::GameObject& go) {
            auto* root = go.ReplaceTransform<engine::ui::RectTransform>();
            root->Stretch();
            content::style::Dimmer(root);
            auto* card = content::style::Panel(root, "card", {{0.5f, 0.5f}, {0, 0}, {1000, 900}});
            content::style::Title(card->transform(), "title", "道具",
                                  {{0.5f, 1.0f}, {0, -50}, {800, 100}});
            const auto& offers = ConfigManager::Instance->BoosterConfig->boosterConfigObjects;
            for (size_t i = 0; i < offers.size(); ++i) {
                auto* row =
                    engine::Instantiate<UI_Booster>(content::BoosterRowPrefab(), card->transform());
                // Rows go down from the card's centre in steps of 230: the first at 170, the
                // second at -60.
                dynamic_cast<engine::ui::RectTransform*>(row->transform())
                    ->SetAnchoredPosition({0.0f, 170.0f - 230.0f * static_cast<float>(i)});
                const BoosterConfigObject& o = offers[i];
                row->SetUpUIBooster(o.id, o.boosterName, o.desc, o.price, o.accSprite);
            }
        }};
    ASSERT_NE(UIManager::Instance->ShowPanel(&shop, PanelDisplayLayer::layer02, false), nullptr);
    h.RunFrames(2);
    std::filesystem::path file = std::filesystem::path(BEADMERGE_TEST_OUTPUT) / "booster-rows.png";
    ASSERT_TRUE(h.Screenshot(file));
    Pixels px = LoadPng(file);
    ASSERT_EQ(px.w, 1080);
    // Works out to x 962, y 774. The row's offset of 170 is subtracted because UI offsets grow
    // upwards while picture rows grow downwards.
    glm::ivec4 buy = px.At(1080 / 2 + 470 - 28 - 20, 960 - 170 - 16);
    EXPECT_GT(buy.r, 200);
    EXPECT_LT(buy.g, 160) << "the first row's rose buy button";
    UIManager::Instance->HidePanel(&shop);
}

TEST_F(InGamePanelScreenshot, TheBeadPickingOverlayDimsTheBoardAndOffersCancel) {
    StartGame();
    GameDataManager::Instance->GetPlayerData()->booster002 = 1;
    EventManager::Instance->EventTrigger<>(ProjectConst::UpdateBoosterNumber);
    ASSERT_TRUE(h.Tap(BoosterButton(1)));
    h.RunFrames(2);
    ASSERT_TRUE(
        h.IsVisible(PathIn(in_game::kAcc002Cover, in_game::kCancelBar, in_game::kAcc002BackBtn)));
    std::filesystem::path file = std::filesystem::path(BEADMERGE_TEST_OUTPUT) / "ingame-acc002.png";
    ASSERT_TRUE(h.Screenshot(file));
    Pixels px = LoadPng(file);
    ASSERT_EQ(px.w, 1080);
    glm::ivec4 dimmed = px.At(1000, 700);
    EXPECT_LT(dimmed.r, 215) << "the board is dimmed";
    glm::ivec4 cancel = px.At(540 - 150, 1920 - 125);
    EXPECT_GT(cancel.r, 200);
    EXPECT_LT(cancel.g, 160) << "the rose cancel button";
}

}  // namespace
