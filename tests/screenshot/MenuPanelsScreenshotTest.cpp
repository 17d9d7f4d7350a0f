// The menu's panels rendered offscreen over the booted menu: the main panel on a first
// start and with a score to spend on a half-filled bracelet, the game-over result over
// it, and the unlock card. The PNGs are for people to look at; the checks make sure the
// 3D ring shows through the panel and that modal cards dim it.

#include "content/Content.h"
#include "content/panels/PanelPaths.h"
#include "content/ui/Style.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "PngPixels.h"
#include "Scripts/BoardSnapshotStore.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/So/SCMeshMatConfigSo.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace {

using screenshot::LoadPng;
using screenshot::PngPixels;
using VeskStudio::Frame::_02_Manager::ConfigManager;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::PanelDisplayLayer;
using VeskStudio::Frame::_02_Manager::UIManager;

// Rows from the top of the 1080 x 1920 screen: the ring's centre, and its bottom and top beads.
constexpr int kRingX = 540;
constexpr int kRingY = 800;
constexpr int kBottomBeadY = 1070;
constexpr int kTopBeadY = 530;

float Saturation(glm::ivec4 c) {
    const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi == 0 ? 0.0f : static_cast<float>(hi - lo) / static_cast<float>(hi);
}

/// The most saturated pixel in a small square: a bead's body, wherever its glint falls.
float MostSaturated(const PngPixels& px, int cx, int cy, int half = 18) {
    float best = 0.0f;
    for (int y = cy - half; y <= cy + half; y += 3)
        for (int x = cx - half; x <= cx + half; x += 3)
            best = std::max(best, Saturation(px.At(x, y)));
    return best;
}

struct MenuPanelsScreenshot : testing::Test {
    engine::testing::Harness h{[] {
        engine::testing::HarnessOptions options;
        options.renderWithGl = true;
        return options;
    }()};

    void SetUp() override {
        ASSERT_TRUE(first_start::BootReturningPlayer(h));
        h.RunFor(0.5f);
        ASSERT_NE(h.Find(content::panels::kMainPanel), nullptr);
        // The menu scene's own start line, if it still has one, is not the panel's to show.
        if (engine::GameObject* standIn = h.Find("MenuCanvas")) standIn->SetActive(false);
    }
    PlayerData& Record() { return *GameDataManager::Instance->PlayerData(); }
    const SCObject& Bracelet(const std::string& id) {
        return *ConfigManager::Instance->SCMeshMatConfig->GetScObject(id);
    }
    const engine::Prefab* MainTemplate() { return UI_LogicalManager::Instance->GetMainPanel(); }
    void ReopenMain() {
        UIManager::Instance->HidePanel(MainTemplate());
        UIManager::Instance->ShowPanel(MainTemplate(), PanelDisplayLayer::layer02, false);
        h.RunFrames(2);
    }
    /// Bracelet 2 half filled, with 120 to spend.
    void HalfFilled() {
        // Moved in rather than assigned from the literal: g++ 12 at -O3 reports a false
        // -Wrestrict overlap on the inlined copy.
        Record().currentScId = std::string("2");
        Record().GetOrCreateUnlockStatus("2")->CurrentExp = 50;
        Record().currentScUnlockProgress = 0.5f;
        Record().lastPlayScore = 120;
        ReopenMain();
    }
    PngPixels Capture(const std::string& name) {
        const std::filesystem::path file =
            std::filesystem::path(BEADMERGE_TEST_OUTPUT) / (name + ".png");
        EXPECT_TRUE(h.Screenshot(file));
        PngPixels px = LoadPng(file);
        EXPECT_EQ(px.w, 1080);
        EXPECT_EQ(px.h, 1920);
        return px;
    }
};

TEST_F(MenuPanelsScreenshot, TheMainPanelOffersTheGameLeftOpenAndANewGameAsksFirst) {
    BoardSnapshot open;
    open.beads.push_back({.kind = BallType::HUPO, .position = {0.0f, -6.0f, 0.0f}});
    open.score = 420;
    open.randomState = engine::Random().SaveState();
    ASSERT_TRUE(BoardSnapshotStore::Write(open));
    ReopenMain();
    h.RunFor(0.3f);
    PngPixels px = Capture("menu-main-resume-offered");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    const glm::ivec4 resume = px.At(330, 1355);  // the button's body, left of its label
    EXPECT_GT(resume.r - resume.g, 60) << "继续上局 is a rose primary button above the start";

    ASSERT_TRUE(h.Tap(content::panels::kMainPanel + "/" + content::panels::main::kStartGameBtn));
    h.RunFor(0.3f);
    px = Capture("menu-main-new-game-question");
    EXPECT_LT(px.At(60, 1880).r, 200) << "the question dims the menu";
    EXPECT_GT(px.At(kRingX, 1000).r, 240) << "its card lies over the ring";
}

TEST_F(MenuPanelsScreenshot, TheMainPanelOnAFirstStart) {
    h.RunFor(0.5f);
    PngPixels px = Capture("menu-main-first-start");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_LT(MostSaturated(px, kRingX, kBottomBeadY), 0.15f) << "an empty ring is a pale ghost";
    EXPECT_LT(px.At(kRingX, kBottomBeadY).r, 235) << "but it is drawn";
}

TEST_F(MenuPanelsScreenshot, TheMainPanelWithAScoreToSpendOnAHalfFilledBracelet) {
    HalfFilled();
    h.RunFor(2.1f);
    PngPixels px = Capture("menu-main-filling");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_GT(MostSaturated(px, kRingX, kBottomBeadY), 0.35f) << "the filled half shows its gems";
    EXPECT_LT(MostSaturated(px, kRingX, kTopBeadY), 0.15f) << "the upper half is still a ghost";
}

TEST_F(MenuPanelsScreenshot, TheGameOverResultOverTheMainPanel) {
    HalfFilled();
    Record().HighestScore = 180;
    UIManager::Instance->HidePanel(MainTemplate());
    EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnGameOver, 157);
    UIManager::Instance->ShowPanel(MainTemplate(), PanelDisplayLayer::layer02, false);
    h.RunFor(2.2f);
    PngPixels px = Capture("menu-game-over");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_LT(px.At(60, 1880).r, 200) << "the dimmer lies over the menu";
    EXPECT_GT(px.At(kRingX, 700).r, 240) << "the card covers the ring";
}

TEST_F(MenuPanelsScreenshot, TheMainPanelPastTheLastBracelet) {
    Record().currentScId = "13";
    Record().GetOrCreateUnlockStatus("12")->Unlocked = true;
    ReopenMain();
    h.RunFor(0.3f);
    PngPixels px = Capture("menu-main-all-collected");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_GT(MostSaturated(px, kRingX, kTopBeadY), 0.35f) << "the last bracelet, full";
}

TEST_F(MenuPanelsScreenshot, TheUnlockCard) {
    const SCObject& bracelet = Bracelet("3");
    EventManager::Instance->EventTrigger<std::string, engine::Sprite*>(
        ProjectConst::OnSCUnlocked, bracelet.Name, bracelet.SCSprite);
    h.RunFor(0.3f);
    PngPixels px = Capture("menu-unlock-card");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_GT(MostSaturated(px, kRingX, 730, 200), 0.35f) << "the bracelet's picture";
}

}  // namespace
