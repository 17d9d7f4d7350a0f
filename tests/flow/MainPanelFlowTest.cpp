// The main panel as a player meets it: the first start, the score of a game to spend,
// the preview arrows, the start button's way into a game, and the end of the bracelets.

#include "MenuPanelsFixture.h"
#include "content/panels/PanelPaths.h"

#include <fstream>
#include <iterator>
#include "Frame/01_Base/GameConst.h"
#include "Scripts/SceneNames.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace panels = content::panels;

namespace {

using namespace menu_flow;

TEST_F(MenuPanelsTest, AFirstStartShowsTheCoinsTheDailyCountAndAnEmptyFirstBracelet) {
    Record().isGetStaterPack = false;
    ReopenMain();
    EXPECT_EQ(h.TextOf(kCoins), "1000");
    EXPECT_EQ(h.TextOf(kDaily), "30");
    EXPECT_EQ(Record().currentScId, "1");
    EXPECT_EQ(h.TextOf(kName), Bracelet("1").Name);
    EXPECT_FLOAT_EQ(FillValue(), -5.5f);
    EXPECT_FALSE(Active(kBar));
    EXPECT_TRUE(h.IsVisible(kStart));
    EXPECT_FALSE(Active(kFillGroup));
    EXPECT_TRUE(h.IsVisible(panels::Path(kMain, panels::main::kNewUserBtn)))
        << "the starter pack is not taken yet";
    EXPECT_FLOAT_EQ(Panel()->transform()->localPosition().z, 5000.0f);
    EXPECT_EQ(Panel()->doubleResultPlacementId, std::optional<std::string>("b64a0c2001"));
}

// EndGameWith fires OnGameOver while the main panel is closed, so the panel opens on a record that
// already holds the score. A score waiting to be spent is what swaps the start button for the fill
// button.
TEST_F(MenuPanelsTest, AfterAGameTheScoreCountsUpAndTheFillButtonReplacesStart) {
    EndGameWith(57);
    EXPECT_FALSE(Active(kStart));
    EXPECT_TRUE(h.IsVisible(kFillBtn));
    // The count-up takes about two seconds: after one it must be strictly between 0 and 57, and
    // after 2.1 it must have arrived. A label that jumped straight to 57 would fail the first
    // half.
    h.RunFor(1.0f);
    const int halfway = std::stoi(h.TextOf(kScore));
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 57);
    h.RunFor(1.1f);
    EXPECT_EQ(h.TextOf(kScore), "57");
    EXPECT_EQ(Panel()->lastPlayScore, 57);
}

TEST_F(MenuPanelsTest, CoinsAndDailyClaimsFollowTheirEvents) {
    GameDataManager::Instance->AddBallCoinNum(234);
    EXPECT_EQ(h.TextOf(kCoins), "1234");
    GameDataManager::Instance->SendNormalDailyReward();
    EXPECT_EQ(h.TextOf(kDaily), "29");
    EXPECT_EQ(h.TextOf(kCoins), "1334");
    EventManager::Instance->EventTrigger(ProjectConst::OnPlayerGetNewUserGift);
    EXPECT_FALSE(Active(panels::Path(kMain, panels::main::kNewUserBtn)));
}

TEST_F(MenuPanelsTest, TheTwoDebugOperationsAddScoreAndCoinsAndSave) {
    Panel()->AddLastGameScoreForDebug(40);
    Panel()->AddBallCoinsForDebug();
    EXPECT_EQ(Record().lastPlayScore, 40);
    // The starting 1000 coins plus the million the debug operation adds.
    EXPECT_EQ(Record().ballCoins, 1001000);
    EXPECT_EQ(h.TextOf(kCoins), "1001000");
    // The record file holds the new balance (a little-endian 32-bit integer).
    std::ifstream in(h.dataDir() / "saveData/0/PlayerData", std::ios::binary);
    // The whole file is read as raw bytes and searched for the four bytes of the balance (28 46 0F
    // 00 for 1001000), so the check does not depend on where the field sits. A file that cannot be
    // opened gives an empty string, and the search then fails the test.
    const std::string saved{std::istreambuf_iterator<char>(in), {}};
    const int32_t coins = 1001000;
    EXPECT_NE(saved.find(std::string(reinterpret_cast<const char*>(&coins), sizeof coins)),
              std::string::npos);
}

// The label, the bar and the ring are all checked against currentScUnlockProgress, which is stored
// beside CurrentExp and must be set along with it. The panel is reopened to pick both up.
TEST_F(MenuPanelsTest, AProgressOfThreeEighthsReadsThirtySevenAndAHalfPercent) {
    Record().currentScId = "2";
    Record().GetOrCreateUnlockStatus("2")->CurrentExp = 37;
    Record().currentScUnlockProgress = 0.375f;
    ReopenMain();
    EXPECT_TRUE(Active(kBar));
    EXPECT_EQ(h.TextOf(kPercent), "37.50%");
    // The ring runs linearly from -5.5 to 5.0: -5.5 + 0.375 * 10.5 = -1.5625.
    EXPECT_FLOAT_EQ(FillValue(), -1.5625f);
    EXPECT_FLOAT_EQ(Panel()->fillImage->fillAmount(), 0.375f);
    EXPECT_EQ(h.TextOf(kName), Bracelet("2").Name);
}

// One arrow tap from `current`. The expected id equals the current one where the arrow has nowhere
// to go.
struct PreviewCase {
    const char* current;
    bool right;
    int32_t expectedId;
};

// Each case runs on its own freshly booted harness, so a preview left by one case cannot reach the
// next.
class PreviewTest : public MenuPanelsTest, public testing::WithParamInterface<PreviewCase> {};

TEST_P(PreviewTest, TheArrowsStepThroughTheBraceletsAndStopAtBothEnds) {
    const PreviewCase& c = GetParam();
    Record().currentScId = c.current;
    ReopenMain();
    ASSERT_TRUE(h.Tap(panels::Path(
        kMain, c.right ? panels::main::kRightPreviewBtn : panels::main::kLeftPreviewBtn)));
    h.RunFor(0.6f);  // the name is typed in
    EXPECT_EQ(Panel()->previewId, c.expectedId);
    const SCObject& shown = Bracelet(std::to_string(c.expectedId));
    EXPECT_EQ(h.TextOf(kName), shown.Name);
    EXPECT_EQ(Record().currentScId, c.current) << "previewing changes nothing";
    const engine::Material& look = *Panel()->scMeshRenderer->material;
    EXPECT_EQ(look.mainTexture.get(), shown.MatTex) << "the bracelet's own beads";
    const bool locked = c.expectedId > std::stoi(c.current);
    EXPECT_EQ(look.color().r < 1.0f, locked) << "dimmed only until it is reached";
}

// Both ends are tried in both directions: 1 stays at 1 going left and 12 stays at 12 going right,
// while the inward taps move by one.
INSTANTIATE_TEST_SUITE_P(Arrows, PreviewTest,
                         testing::Values(PreviewCase{"1", false, 1}, PreviewCase{"1", true, 2},
                                         PreviewCase{"12", true, 12},
                                         PreviewCase{"12", false, 11}));

TEST_F(MenuPanelsTest, ASideButtonWhosePanelIsMissingAnswersWithATipAndNothingElse) {
    Registry().UI_ShopPanel = nullptr;
    ASSERT_TRUE(h.Tap(panels::Path(kMain, panels::main::kSpBtn)));
    h.RunFor(0.1f);
    EXPECT_EQ(h.TextOf(content::panels::kTipsText), "敬请期待");
    EXPECT_EQ(UIManager::Instance->panelDictionary.size(), 1u) << "only the main panel";
}

TEST_F(MenuPanelsTest, ASideButtonOpensItsPanelOnceTheTemplateExists) {
    const engine::Prefab shop{panels::kShopPanelName, [](engine::GameObject& go) {
                                  go.ReplaceTransform<engine::ui::RectTransform>()->Stretch();
                              }};
    const engine::Prefab collection{panels::kPCPanelName, [](engine::GameObject& go) {
                                        go.ReplaceTransform<engine::ui::RectTransform>()->Stretch();
                                    }};
    Registry().UI_ShopPanel = &shop;
    Registry().UI_PCPanel = &collection;
    ASSERT_TRUE(h.Tap(panels::Path(kMain, panels::main::kSpBtn)));
    EXPECT_NE(h.Find(panels::kShopPanel), nullptr);
    UIManager::Instance->HidePanel(&shop);
    ASSERT_TRUE(h.Tap(panels::Path(kMain, panels::main::kPcBtn)));
    engine::GameObject* pc = h.Find(panels::kPCPanel);
    ASSERT_NE(pc, nullptr);
    EXPECT_FLOAT_EQ(pc->transform()->localPosition().z, 4000.0f);
    UIManager::Instance->HidePanel(&collection);
    Registry().UI_ShopPanel = nullptr;
    Registry().UI_PCPanel = nullptr;
}

TEST_F(MenuPanelsTest, ALoggedInNewPlayerGetsTheGiftPanelHalfASecondAfterTheMenuOpens) {
    const engine::Prefab gift{panels::kNewUserGiftPanelName, [](engine::GameObject& go) {
                                  go.ReplaceTransform<engine::ui::RectTransform>()->Stretch();
                              }};
    Registry().UI_NewUserGiftPanel = &gift;
    engine::Prefs::SetString("LoginStatus", "LoginSuccess");
    Record().isGetStaterPack = false;
    ReopenMain();
    h.RunFor(0.4f);
    EXPECT_EQ(h.Find(panels::kNewUserGiftPanel), nullptr);
    h.RunFor(0.2f);
    EXPECT_NE(h.Find(panels::kNewUserGiftPanel), nullptr);
    UIManager::Instance->HidePanel(&gift);
    Registry().UI_NewUserGiftPanel = nullptr;
}

TEST_F(MenuPanelsTest, TheNewUserGiftWaitsUntilTheGameOverResultHasClosed) {
    engine::Prefs::SetString("LoginStatus", "LoginSuccess");
    Record().isGetStaterPack = false;
    EndGameWith(1200);
    h.RunFor(1.5f);  // well past the gift's half second
    ASSERT_TRUE(h.IsVisible(kGameOver));
    EXPECT_EQ(h.Find(content::panels::kNewUserGiftPanel), nullptr) << "one modal at a time";
    ASSERT_TRUE(h.Tap(kNormalBtn));
    ASSERT_EQ(h.Find(kGameOver), nullptr);
    EXPECT_TRUE(h.RunUntil([&] { return h.IsVisible(content::panels::kNewUserGiftPanel); }, 1.0f))
        << "the gift comes once the result is gone";
}

// The start button's way into a game, with stand-ins for the loading and in-game panels.
struct StartGameTest : MenuPanelsTest {
    const engine::Prefab loading{panels::kLoadingPanelName, [](engine::GameObject& go) {
                                     go.ReplaceTransform<engine::ui::RectTransform>()->Stretch();
                                 }};
    const engine::Prefab inGame{panels::kInGamePanelName, [](engine::GameObject& go) {
                                    go.ReplaceTransform<engine::ui::RectTransform>()->Stretch();
                                }};
    const engine::Prefab* shippedLoading = nullptr;
    const engine::Prefab* shippedInGame = nullptr;

    // The base boots first, since the registry belongs to the running game. The shipped templates
    // are remembered before they are replaced.
    void SetUp() override {
        MenuPanelsTest::SetUp();
        shippedLoading = Registry().UI_LoadingPanel;
        shippedInGame = Registry().UI_InGamePanel;
        Registry().UI_LoadingPanel = &loading;
        Registry().UI_InGamePanel = &inGame;
    }
    void TearDown() override {
        UIManager::Instance->HidePanel(&loading);
        UIManager::Instance->HidePanel(&inGame);
        Registry().UI_LoadingPanel = shippedLoading;
        Registry().UI_InGamePanel = shippedInGame;
    }
};

TEST_F(StartGameTest, StartLoadsTheBoardAndSwapsTheMenuForTheInGamePanel) {
    ASSERT_TRUE(h.Tap(kStart));
    EXPECT_NE(h.Find(content::panels::kLoadingPanel), nullptr) << "covers the load";
    ASSERT_TRUE(
        h.RunUntil([&] { return h.engine().scenes().active().name() == SceneNames::kGame; }, 2.0f));
    h.RunFrames(2);
    EXPECT_NE(h.Find(content::panels::kInGamePanel), nullptr);
    EXPECT_EQ(h.Find(kMain), nullptr);
    EXPECT_EQ(h.Find(content::panels::kLoadingPanel), nullptr);
}

TEST_F(StartGameTest, ASecondTapWhileTheBoardLoadsLoadsItOnce) {
    int loads = 0;
    EventManager::Instance->AddListener<>(VeskStudio::Frame::_01_Base::GameConst::LoadSceneSucceed,
                                          engine::Delegate<void()>([&loads] { ++loads; }));
    // The centre is taken before the first tap, and both taps are sent as raw input to that point,
    // whatever covers or hides the button by then.
    const glm::vec2 start = CentreOf(kStart);
    h.input().Tap(start);
    h.RunFrames(1);
    h.input().Tap(start);
    h.RunFor(1.0f);
    EXPECT_EQ(loads, 1);
    EXPECT_NE(h.Find(content::panels::kInGamePanel), nullptr);
}

TEST_F(StartGameTest, WithoutAnInGamePanelTheBoardLoadsUnderTheMenu) {
    Registry().UI_InGamePanel = nullptr;
    ASSERT_TRUE(h.Tap(kStart));
    ASSERT_TRUE(
        h.RunUntil([&] { return h.engine().scenes().active().name() == SceneNames::kGame; }, 2.0f));
    h.RunFrames(2);
    EXPECT_NE(h.Find(kMain), nullptr) << "stopped before the swap";
}

TEST_F(StartGameTest, WithoutALoadingPanelStartDoesNothing) {
    Registry().UI_LoadingPanel = nullptr;
    ASSERT_TRUE(h.Tap(kStart));
    h.RunFor(1.0f);
    EXPECT_EQ(h.engine().scenes().active().name(), SceneNames::kMenu);
    EXPECT_NE(h.Find(kMain), nullptr);
}

TEST_F(StartGameTest, AfterTheLastBraceletNothingFailsAndStartStaysInReach) {
    StartFilling("12", Bracelet("12").RequireExp, 50);
    ASSERT_TRUE(h.IsVisible(kFillBtn));
    ASSERT_TRUE(h.PressAndHold(kFillBtn, 1.1f));  // the full bracelet unlocks
    EXPECT_TRUE(Record().GetOrCreateUnlockStatus("12")->Unlocked);
    EXPECT_EQ(Record().currentScId, "13");
    EXPECT_TRUE(h.IsVisible(kStart));
    EXPECT_FALSE(Active(kFillGroup));
    UIManager::Instance->HidePanel(Registry().GetSCCardPanel());
    ReopenMain();  // the next menu, on a record past the last bracelet
    EXPECT_TRUE(h.IsVisible(kStart));
    EXPECT_FLOAT_EQ(FillValue(), 5.0f) << "the collection is complete: the ring shows full";
    EXPECT_EQ(h.TextOf(kName), "手串已全部集齐");
    EXPECT_EQ(Panel()->scMeshFilter->mesh.get(), Bracelet("12").Mesh) << "the last bracelet";
    ASSERT_TRUE(h.Tap(panels::Path(kMain, panels::main::kRightPreviewBtn)));
    h.RunFor(0.6f);
    EXPECT_EQ(h.TextOf(kName), Bracelet("12").Name) << "the last bracelet, not the first";
    ASSERT_TRUE(h.Tap(panels::Path(kMain, panels::main::kLeftPreviewBtn)));
    ASSERT_TRUE(h.Tap(kStart));
    EXPECT_TRUE(
        h.RunUntil([&] { return h.engine().scenes().active().name() == SceneNames::kGame; }, 2.0f));
    for (const engine::LogRecord& r : h.log().Records())
        EXPECT_NE(r.level, engine::LogLevel::Error) << r.message;
}

}  // namespace
