// The bracelet collection rendered offscreen over the booted menu: both tabs of cards and
// the 3D view of an unlocked and of a made bracelet. The PNGs are for people to look at;
// the checks make sure the bracelet shows over the view's deep rose background.

#include "content/Content.h"
#include "content/panels/PanelPaths.h"

#include "PngPixels.h"
#include "Scripts/DiyScData.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/UI/UI_PCPanel.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace panels = content::panels;

namespace {

using screenshot::LoadPng;
using screenshot::PngPixels;
namespace pc = content::panels::collection;

// The view's centre, from the top of the 1080 x 1920 screen, and its beads' distances.
constexpr int kViewX = 540;
// The ring distances below are pixels from this centre, so a check under it reads row 990 + 333 =
// 1323 for an unlocked bracelet and 1240 for a made one.
constexpr int kViewY = 990;
constexpr int kRingBeads = 333;
constexpr int kMadeBeads = 250;

/// The brightest pixel in a small square: a bead over the deep rose, wherever it turned.
int Brightest(const PngPixels& px, int cx, int cy, int half = 40) {
    // Every third pixel is sampled, 27 by 27 for the default half size. The result is the highest
    // single channel, so an upper limit on it means that every sampled pixel is dark, while a
    // lower limit needs just one bright pixel.
    int best = 0;
    for (int y = cy - half; y <= cy + half; y += 3)
        for (int x = cx - half; x <= cx + half; x += 3) {
            const glm::ivec4 c = px.At(x, y);
            best = std::max({best, c.r, c.g, c.b});
        }
    return best;
}

struct CollectionScreenshot : testing::Test {
    engine::testing::Harness h{[] {
        engine::testing::HarnessOptions options;
        options.renderWithGl = true;
        return options;
    }()};

    void SetUp() override {
        // Frames between pictures are not drawn: software GL at full size is slow.
        if (auto* renderer = engine::SceneRenderer::Current())
            renderer->drawOnlyForScreenshots = true;
        ASSERT_TRUE(first_start::BootReturningPlayer(h));
        h.RunFor(0.5f);
        ASSERT_NE(h.Find(content::panels::kMainPanel), nullptr);
        if (engine::GameObject* standIn = h.Find("MenuCanvas")) standIn->SetActive(false);
        PlayerData& record = *GameDataManager::Instance->PlayerData();
        for (int id = 1; id <= 5; ++id)
            record.GetOrCreateUnlockStatus(std::to_string(id))->Unlocked = true;
        record.currentScId = "6";
        MakeBracelet(record, 1, {0, 3, 6, 9, 12, 15, 1, 4, 7, 10, 13, 2});
        MakeBracelet(record, 2, {14, 14, 11, 11, 5, 5, 8, 8, 6, 6, 2, 2});
        ASSERT_TRUE(h.Tap(panels::Path(content::panels::kMainPanel, panels::main::kPcBtn)));
        h.RunFor(1.2f);
    }
    static void MakeBracelet(PlayerData& record, int32_t id, const std::vector<int32_t>& beads) {
        auto made = std::make_shared<DiyScData>();
        made->id = id;
        made->isUnderWork = false;
        made->isFinished = true;
        for (size_t i = 0; i < beads.size(); ++i) {
            auto bead = std::make_shared<DiyScSlotPlaceDta>();
            bead->id = beads[i];
            bead->slotPosition = static_cast<int32_t>(i);
            made->DiyBallObjects.push_back(bead);
        }
        record.DiyScDatas.push_back(made);
    }
    UI_PCPanel& Panel() { return *h.Find(content::panels::kPCPanel)->GetComponent<UI_PCPanel>(); }
    void TapFirstCard() {
        engine::GameObject* card = h.Find(pc::kCards)->children().front().get();
        auto* rect = dynamic_cast<engine::ui::RectTransform*>(card->transform());
        h.input().Tap(rect->ScreenRect().center());
        h.RunFrames(3);
    }
    void SwipeLeft() {
        h.input().Drag({700.0f, 700.0f}, {560.0f, 700.0f}, 6);  // one turn
        h.RunFrames(8);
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

TEST_F(CollectionScreenshot, TheUnlockedTab) {
    PngPixels px = Capture("collection-unlocked");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_GT(px.At(540, 300).r, 230) << "the panel covers the menu in a light surface";
}

TEST_F(CollectionScreenshot, TheMadeTab) {
    ASSERT_TRUE(h.Tap(pc::kDiyBtn));
    h.RunFor(1.0f);
    PngPixels px = Capture("collection-made");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_GT(px.At(540, 300).r, 230);
}

TEST_F(CollectionScreenshot, TheViewOfAnUnlockedBraceletWithTheFloatingText) {
    GameDataManager::Instance->PlayerData()->lastPCEditorText = "功德";
    Panel().currentText = "功德 +1";
    Panel().isShowcurrentText = true;
    TapFirstCard();
    h.RunFor(1.1f);
    SwipeLeft();
    SwipeLeft();
    h.RunFor(1.0f);  // the first two texts have gone
    SwipeLeft();
    h.RunFor(0.15f);
    PngPixels px = Capture("collection-view-unlocked");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_LT(Brightest(px, kViewX, kViewY, 30), 125) << "the view's deep rose background";
    EXPECT_GT(Brightest(px, kViewX, kViewY + kRingBeads), 120) << "the ring shows over the panel";
    EXPECT_GT(Brightest(px, kViewX - kRingBeads, kViewY), 120);
}

TEST_F(CollectionScreenshot, TheTextEntryWithChineseTyped) {
    // Each tap reaches the control that the next one needs: the view, its text button, the edit
    // button, then the field, which must have been tapped before text is typed.
    TapFirstCard();
    ASSERT_TRUE(h.Tap(pc::kTextBtn));
    ASSERT_TRUE(h.Tap(pc::kEditTextBtn));
    ASSERT_TRUE(h.Tap(pc::kInputField));
    h.input().TypeText("心想事成");
    h.RunFor(1.0f);
    PngPixels px = Capture("collection-text-entry");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_GT(px.At(540, 1540).r, 200) << "the entry box stands out of the black";
}

TEST_F(CollectionScreenshot, TheViewOfAMadeBracelet) {
    ASSERT_TRUE(h.Tap(pc::kDiyBtn));
    h.RunFor(1.0f);
    TapFirstCard();
    h.RunFor(1.1f);
    SwipeLeft();
    h.RunFor(0.6f);
    PngPixels px = Capture("collection-view-made");
    if (px.w == 0) GTEST_SKIP() << "no GL on this machine";
    EXPECT_LT(Brightest(px, kViewX, kViewY, 30), 125);
    EXPECT_GT(Brightest(px, kViewX, kViewY + kMadeBeads), 120) << "the beads show over the panel";
}

}  // namespace
