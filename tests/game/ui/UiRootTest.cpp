// The persistent UI as the real boot builds it: the canvas and its layers, the tip line,
// the panel registry hearing that the main scene has loaded.

#include "content/Content.h"
#include "content/boot/BootScene.h"
#include "content/panels/PanelPaths.h"
#include "content/ui/Style.h"
#include "content/ui/TipsPrefab.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/SceneNames.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace panels = content::panels;

using namespace VeskStudio::Frame::_02_Manager;
using VeskStudio::Frame::_01_Base::GameConst;

namespace {

struct UiRootTest : ::testing::Test {
    engine::testing::Harness h;

    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the
        // managers' instances without checking the boot again.
        ASSERT_TRUE(first_start::BootReturningPlayer(h));
        ASSERT_FALSE(content::BootFailed());
    }

    bool AnyErrorLogged() const {
        const auto& records = h.log().Records();
        return std::any_of(records.begin(), records.end(), [](const engine::LogRecord& r) {
            return r.level == engine::LogLevel::Error;
        });
    }
    std::string Tip() { return h.TextOf(content::panels::kTipsText); }
    bool TipVisible() { return h.IsVisible(content::panels::kTips); }
};

// The position among siblings, which decides the drawing order: a higher index is drawn later and
// so on top. The object must have a parent; -1 would mean its parent does not list it.
int ChildIndex(engine::GameObject* go) {
    engine::Transform* parent = go->transform()->parent();
    for (int i = 0; i < parent->childCount(); ++i)
        if (parent->GetChild(i) == go->transform()) return i;
    return -1;
}

}  // namespace

TEST_F(UiRootTest, BootBuildsThePersistentCanvasWithItsLayersInDrawingOrder) {
    UIManager* ui = UIManager::Instance.Get();
    ASSERT_NE(ui, nullptr);
    EXPECT_FALSE(ui->NeedSpaceCameraMode);
    auto* scaler = ui->_canvas->GetComponent<engine::ui::CanvasScaler>();
    EXPECT_EQ(scaler->referenceResolution, glm::vec2(1080, 1920));
    EXPECT_EQ(scaler->matchWidthOrHeight, 0.0f);
    engine::GameObject* layers[] = {ui->layer01.Get(), ui->layer02.Get(), ui->layer03.Get(),
                                    ui->layer04.Get(), ui->layer05.Get()};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(layers[i], nullptr);
        EXPECT_EQ(layers[i]->name, panels::LayerName(static_cast<int>(i) + 1));
        if (i > 0) {
            EXPECT_GT(ChildIndex(layers[i]), ChildIndex(layers[i - 1])) << "drawn later";
        }
    }
    EXPECT_EQ(ui->layer05Transform.Get(), layers[4]->transform());
    EXPECT_GT(ChildIndex(ui->UITips->gameObject()), ChildIndex(layers[4])) << "tips over panels";
    EXPECT_NE(h.Find(panels::Path(panels::kGameRoot, panels::kCanvas, panels::kEventSystem)),
              nullptr);
    EXPECT_NE(h.Find(panels::Path(panels::kGameRoot, panels::kWorldCanvas,
                                  panels::kWorldLayerPrefix + panels::LayerName(5))),
              nullptr);
    EXPECT_NE(ui->Wlayer03Transform.Get(), nullptr);

    h.RunFor(1.0f);
    ASSERT_EQ(h.engine().scenes().active().name(), SceneNames::kMenu);
    EXPECT_NE(h.Find(panels::Layer(2)), nullptr) << "survives the menu's load";
    ASSERT_NE(UI_LogicalManager::Instance.Get(), nullptr);
    EXPECT_EQ(UI_LogicalManager::Instance->gameObject(),
              h.Find(panels::Path(panels::kGameRoot, panels::kLogicalManager)));
    ASSERT_EQ(ui->layer02->transform()->childCount(), 1);
    EXPECT_NE(h.Find(content::panels::kMainPanel), nullptr) << "the main panel over the menu";
    EXPECT_FALSE(AnyErrorLogged()) << "absent templates are not errors";
}

TEST_F(UiRootTest, TheLoadedMainSceneOpensTheMainPanelTemplateOnce) {
    const engine::Prefab main{"UI_MainPanel", [](engine::GameObject& go) {
                                  go.ReplaceTransform<engine::ui::RectTransform>()->Stretch();
                              }};
    // The template has to be in place before the next line runs the engine, since the menu's load
    // during that second is what opens the panel.
    UI_LogicalManager::Instance->UI_MainPanel = &main;
    h.RunFor(1.0f);
    ASSERT_NE(h.Find(content::panels::kMainPanel), nullptr);
    // The load has already sent this event once; sending it again by hand must leave layer02 with
    // its single panel.
    EventManager::Instance->EventTrigger(GameConst::OnGameSceneLoaded);
    EXPECT_EQ(UIManager::Instance->layer02->transform()->childCount(), 1);
    UIManager::Instance->HidePanel(&main);  // before the template goes out of scope
}

TEST_F(UiRootTest, APanelDrawsOverTheMenuAndOnlyItsButtonHearsTheTap) {
    h.RunFor(1.0f);
    int panelClicks = 0;
    constexpr const char* kDemoPanel = "UI_DemoPanel";
    constexpr const char* kOkBtn = "okBtn";
    const engine::Prefab panel{
        kDemoPanel, [&](engine::GameObject& go) {
            auto* rect = go.ReplaceTransform<engine::ui::RectTransform>();
            rect->Stretch();
            // Right over the menu's start button.
            content::style::PrimaryButton(rect, kOkBtn, "确定",
                                          {{0.5f, 0.0f}, {0, 380}, {560, 170}})
                ->onClick.Add(engine::Delegate<void()>([&] { ++panelClicks; }));
        }};
    ASSERT_NE(UIManager::Instance->ShowPanel(&panel, PanelDisplayLayer::layer02, false), nullptr);
    h.RunFrames(1);
    ASSERT_TRUE(h.Tap(panels::Path(panels::Layer(2), kDemoPanel, kOkBtn)));
    EXPECT_EQ(panelClicks, 1);
    h.RunFor(0.5f);
    EXPECT_EQ(h.engine().scenes().active().name(), SceneNames::kMenu)
        << "the start button never heard it";
    UIManager::Instance->HidePanel(&panel);
}

TEST_F(UiRootTest, TipsShowOnTheRealLineOneAfterAnotherEvenWhilePaused) {
    h.RunFor(1.0f);
    EXPECT_FALSE(TipVisible()) << "hidden until the first tip";
    // Both are asked for at once: the first shows and the second waits behind it.
    UIManager::Instance->ShowTips("一");
    UIManager::Instance->ShowTips("二");
    h.RunFor(0.5f);
    EXPECT_EQ(Tip(), "一");
    EXPECT_TRUE(TipVisible());
    UIManager::Instance->ShowTips("三");  // while the first is showing: waits its turn
    // Half a second of the first tip has passed, so this lands 0.1 s into the second. The later
    // steps are one whole tip long and keep that margin: 0.1 s into the third, then 0.1 s past its
    // end.
    h.RunFor(content::kTipShowSeconds - 0.5f + 0.1f);
    EXPECT_EQ(Tip(), "二");
    engine::Time::SetTimeScale(0.0f);
    h.RunFor(content::kTipShowSeconds);
    EXPECT_EQ(Tip(), "三") << "tips run on unscaled time";
    h.RunFor(content::kTipShowSeconds);
    EXPECT_FALSE(TipVisible()) << "faded out after the last";
    EXPECT_FALSE(UIManager::Instance->UITips->isShow);
    // The time scale is shared by the whole process, so it is put back for the tests that follow.
    // The checks above do not end the test on failure, so this line is still reached.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(UiRootTest, ATipSlidesUpIntoPlaceHoldsAndFades) {
    h.RunFor(1.0f);
    auto* tip =
        dynamic_cast<engine::ui::RectTransform*>(h.Find(content::panels::kTips)->transform());
    const float rest = tip->anchoredPosition().y;
    UIManager::Instance->ShowTips("购买成功！");
    h.RunFrames(3);
    EXPECT_LT(tip->anchoredPosition().y, rest) << "coming up from below";
    h.RunFor(content::kTipInSeconds + content::kTipHoldSeconds * 0.5f);
    EXPECT_NEAR(tip->anchoredPosition().y, rest, 0.01f);
    EXPECT_TRUE(TipVisible());
    h.RunFor(content::kTipHoldSeconds * 0.5f + content::kTipOutSeconds + 0.1f);
    EXPECT_FALSE(TipVisible());
}
