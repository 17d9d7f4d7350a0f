// The workshop rendered offscreen over the booted menu: composing (a few beads on the
// bracelet, the stock list), making (the cover and its countdown) and the popup of a
// finished bracelet. The PNGs are for people to look at; the checks make sure the desk
// camera draws the beads in the desk's window and that the cover and popup lie over it.

#include "content/Content.h"
#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/11_Timer/TimerManager.h"
#include "PngPixels.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/UI/UI_GFPanel.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace panels = content::panels;

namespace {

using screenshot::LoadPng;
using screenshot::PngPixels;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::TimerManager;

const std::string kGF = content::panels::kGFPanel;
// From the top of the 1080 x 1920 screen: the top slot's bead and the ring's middle.
constexpr int kTopSlotX = 540, kTopSlotY = 558;
constexpr int kRingX = 540, kRingY = 798;

float Saturation(glm::ivec4 c) {
    const int hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
    return hi == 0 ? 0.0f : static_cast<float>(hi - lo) / static_cast<float>(hi);
}

float MostSaturated(const PngPixels& px, int cx, int cy, int half = 24) {
    float best = 0.0f;
    for (int y = cy - half; y <= cy + half; y += 3)
        for (int x = cx - half; x <= cx + half; x += 3)
            best = std::max(best, Saturation(px.At(x, y)));
    return best;
}

struct WorkshopScreenshot : testing::Test {
    engine::testing::Harness h{[] {
        engine::testing::HarnessOptions options;
        options.renderWithGl = true;
        return options;
    }()};

    void SetUp() override {
        ASSERT_TRUE(first_start::BootReturningPlayer(h));
        h.RunFor(0.5f);
        PlayerData& record = *GameDataManager::Instance->PlayerData();
        record.isGetStaterPack = true;
        for (int id : {0, 7, 12}) record.GetBallData(id, "")->currentNum = 3 + id % 5;
        GameDataManager::Instance->AddBallCoinNum(60000);
        ASSERT_TRUE(h.Tap(panels::Path(content::panels::kMainPanel, panels::main::kGfBtn)));
        h.RunFor(0.5f);
        ASSERT_NE(h.Find(kGF), nullptr);
    }
    void Place(std::initializer_list<int> ids) {
        for (int id : ids)
            EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnSCDiyBallAdd, id);
        h.RunFor(0.4f);
    }
    PngPixels Capture(const std::string& name) {
        const std::filesystem::path file =
            std::filesystem::path(BEADMERGE_TEST_OUTPUT) / (name + ".png");
        EXPECT_TRUE(h.Screenshot(file));
        return LoadPng(file);
    }
};

TEST_F(WorkshopScreenshot, ComposingWithFiveBeadsOnTheBracelet) {
    Place({0, 7, 12, 8, 3});
    // The second bead picked for a swap: its marker rings it.
    const UI_GFPanel* panel = h.Find(kGF)->GetComponent<UI_GFPanel>();
    const glm::vec3 second = panel->ballSlots[1]->GetChild(0)->position();
    h.input().Tap({second.x, second.y});
    h.RunFor(0.6f);
    PngPixels px = Capture("workshop-composing");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_GT(MostSaturated(px, kTopSlotX, kTopSlotY), 0.35f) << "the first bead shows in its slot";
    EXPECT_LT(MostSaturated(px, kRingX, kRingY), 0.15f) << "the desk inside the ring";
    EXPECT_LT(MostSaturated(px, 260, 510), 0.15f) << "nothing of the menu below shows through";
}

TEST_F(WorkshopScreenshot, MakingUnderTheCover) {
    Place({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    ASSERT_TRUE(h.Tap(content::panels::workshop::kMakeBtn));
    h.RunFor(0.5f);
    PngPixels px = Capture("workshop-making");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_LT(MostSaturated(px, kTopSlotX + 200, kTopSlotY + 60), 0.15f)
        << "the cover hides the beads";
}

TEST_F(WorkshopScreenshot, TheFinishedBraceletsPopup) {
    Place({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    ASSERT_TRUE(h.Tap(content::panels::workshop::kMakeBtn));
    TimerManager::Instance->SetTimer("GF_MakingTimer", 0.1f);
    h.RunFor(0.5f);
    PngPixels px = Capture("workshop-finished");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    // The top bead picture of the popup's ring.
    EXPECT_GT(MostSaturated(px, 540, 720, 30), 0.3f);
}

}  // namespace

namespace {

// On a screen wider than the reference layout the workshop still covers the menu under
// it: nothing of the main panel (its coin card, its arrows) shows beside the desk.
TEST(WorkshopShapeScreenshot, OnASquareScreenTheMenuDoesNotShowBesideTheDesk) {
    engine::testing::HarnessOptions options;
    options.renderWithGl = true;
    engine::testing::Harness h(options);
    engine::Screen::SetSize(1920, 1920);
    ASSERT_TRUE(first_start::BootReturningPlayer(h));
    h.RunFor(0.5f);
    ASSERT_TRUE(h.Tap(panels::Path(content::panels::kMainPanel, panels::main::kGfBtn)));
    h.RunFor(0.5f);
    ASSERT_NE(h.Find(kGF), nullptr);
    const std::filesystem::path file =
        std::filesystem::path(BEADMERGE_TEST_OUTPUT) / "workshop-1x1.png";
    ASSERT_TRUE(h.Screenshot(file));
    PngPixels px = LoadPng(file);
    ASSERT_EQ(px.w, 1920);
    const glm::ivec4 band = px.At(150, 250);
    struct Spot {
        int x, y;
        const char* under;
    };
    for (Spot s : {Spot{320, 110, "the main panel's coin card"},
                   Spot{520, 838, "the main panel's left arrow"},
                   Spot{1400, 838, "the main panel's right arrow"},
                   Spot{1880, 1000, "the menu's right edge"}}) {
        const glm::ivec4 p = px.At(s.x, s.y);
        EXPECT_LT(std::abs(p.r - band.r) + std::abs(p.g - band.g) + std::abs(p.b - band.b), 8)
            << s.under << " shows at " << s.x << "," << s.y;
    }
    engine::Screen::SetSize(1080, 1920);
}

}  // namespace
