// The UI manager's panels and layers, the toast queue and the language switch.

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/06_Localization/L_Image.h"
#include "Frame/02_Manager/06_Localization/L_Text.h"
#include "Frame/02_Manager/06_Localization/LocalizationManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace VeskStudio::Frame::_02_Manager;
using VeskStudio::Frame::_01_Base::GameConst;

namespace {

// Tests panels, tips and language content on a canvas with five layers. SetUp wires the canvas and
// layers and starts the bus and localization, but leaves the UI manager's Init to the tests,
// because some set its fields first. Panels are tracked by the address of their template, so a
// template can be open once at a time, while two templates may share a name. Tips wait in a queue,
// and the end event of the show animation brings on the next.
struct UIManagerTest : ::testing::Test {
    engine::testing::Harness h;
    engine::GameObject* root = engine::GameObject::Create("GameRoot");
    EventManager* bus = root->AddComponent<EventManager>();
    LocalizationManager* localization = root->AddComponent<LocalizationManager>();
    UIManager* ui = root->AddComponent<UIManager>();
    engine::ui::RectTransform* canvas = engine::ui::RectTransform::Create("Canvas");
    engine::Prefab panelA{"UI_MainPanel", [](engine::GameObject& go) {
                              go.ReplaceTransform<engine::ui::RectTransform>();
                          }};
    engine::Prefab panelB{"UI_ShopPanel", [](engine::GameObject& go) {
                              go.ReplaceTransform<engine::ui::RectTransform>();
                          }};
    // Has panelA's name but its own address, which separates a lookup by name from one by
    // template.
    engine::Prefab panelA2{"UI_MainPanel", [](engine::GameObject&) {}};

    void SetUp() override {
        canvas->gameObject()->AddComponent<engine::ui::Canvas>();
        canvas->gameObject()->AddComponent<engine::ui::CanvasScaler>();
        ui->_canvas = canvas->gameObject();
        // Pointers to the array's slots let the loop below store each created layer, so
        // layerObjects[0] is layer01 and layerObjects[4] is layer05.
        engine::GameObject** layers[] = {&layerObjects[0], &layerObjects[1], &layerObjects[2],
                                         &layerObjects[3], &layerObjects[4]};
        const char* names[] = {"layer01", "layer02", "layer03", "layer04", "layer05"};
        for (int i = 0; i < 5; ++i) {
            auto* layer = engine::ui::RectTransform::Create(names[i], canvas);
            layer->Stretch();
            *layers[i] = layer->gameObject();
        }
        ui->layer01 = layerObjects[0];
        ui->layer02 = layerObjects[1];
        ui->layer03 = layerObjects[2];
        ui->layer04 = layerObjects[3];
        ui->layer05 = layerObjects[4];
        bus->Init();
        localization->Init();
    }
    engine::GameObject* layerObjects[5] = {};
};

/// A tip line whose "Show" state lasts one second and reports its start and end, built as
/// content is (fields set before any hook runs).
UITips* MakeTips(engine::Transform* parent) {
    // Built once and shared by later calls. The builder captures nothing, so the parent is passed
    // to Instantiate instead.
    static const engine::Prefab tipsPrefab{
        "UITips", [](engine::GameObject& go) {
            go.ReplaceTransform<engine::ui::RectTransform>();
            auto* label = engine::ui::RectTransform::Create("infoText", go.transform());
            auto* animator = go.AddComponent<engine::Animator>();
            auto clip = std::make_shared<engine::AnimationClip>();
            clip->length = 1.0f;
            // The events name the handlers to call on the tip line. The second sits at the clip's
            // full length of 1 second and marks the tip as done, so the length and that time must
            // change together.
            clip->AddEvent(0.0f, "StartShowAnimationEvent");
            clip->AddEvent(1.0f, "EndShowAnimationEvent");
            // The state's name has to match the one the tip line plays when a tip is shown.
            animator->AddState("Show", clip);
            auto* tips = go.AddComponent<UITips>();
            tips->infoText = label->gameObject()->AddComponent<engine::ui::Text>();
            tips->animator = animator;
        }};
    return engine::Instantiate<UITips>(tipsPrefab, parent);
}

}  // namespace

TEST_F(UIManagerTest, InitSetsThePortraitScalerAndLandscapeMatchesHeight) {
    ui->Init();
    auto* scaler = canvas->gameObject()->GetComponent<engine::ui::CanvasScaler>();
    // Portrait matches the width (0). After the switch the two sides swap and the height is
    // matched (1).
    EXPECT_EQ(ui->_referenceResolutions, glm::vec2(1080, 1920));
    EXPECT_EQ(scaler->matchWidthOrHeight, 0.0f);
    EXPECT_EQ(UIManager::Instance.Get(), ui);

    ui->IsVertical = false;
    // Init reads IsVertical when it runs, so the changed flag takes effect through this second
    // call.
    ui->Init();
    EXPECT_EQ(scaler->referenceResolution, glm::vec2(1920, 1080));
    EXPECT_EQ(scaler->matchWidthOrHeight, 1.0f);
}

TEST_F(UIManagerTest, ATemplateOpensOnceUnderItsLayerAndReopensFreshAfterHiding) {
    ui->Init();
    engine::GameObject* first = ui->ShowPanel(&panelA, PanelDisplayLayer::layer02, false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "UI_MainPanel");
    EXPECT_EQ(first->parent(), layerObjects[1]);
    // A template that is already open gives null instead of the open panel. GetPanelShowed is the
    // way to reach that one.
    EXPECT_EQ(ui->ShowPanel(&panelA, PanelDisplayLayer::layer02, false), nullptr);
    EXPECT_TRUE(ui->IsPanelShowed(&panelA));
    EXPECT_EQ(ui->GetPanelShowed(&panelA), first);
    // Kept as a number because the object is destroyed below. Comparing addresses could mislead if
    // the memory were used again.
    const uint32_t firstId = first->Id();

    ui->HidePanel(&panelA);
    // No frame has run since HidePanel, so a removal put off to the end of the frame would fail
    // here.
    EXPECT_EQ(h.Find("Canvas/layer02/UI_MainPanel"), nullptr) << "destroyed at once";
    engine::GameObject* again = ui->ShowPanel(&panelA, PanelDisplayLayer::layer02, false);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again->Id(), firstId);
}

TEST_F(UIManagerTest, HidingByNameHidesOnlyTheFirstMatchAndNullsAreLogged) {
    ui->Init();
    ui->ShowPanel(&panelA, PanelDisplayLayer::layer02, false);
    ui->ShowPanel(&panelA2, PanelDisplayLayer::layer03, false);
    ui->ShowPanel(&panelB, PanelDisplayLayer::layer05, false);
    // Both panelA and panelA2 match this name. The one opened first is hidden and the other stays.
    ui->HidePanel(std::string("UI_MainPanel"));
    EXPECT_FALSE(ui->IsPanelShowed(&panelA));
    EXPECT_TRUE(ui->IsPanelShowed(&panelA2));
    EXPECT_TRUE(ui->IsPanelShowed("UI_ShopPanel"));

    EXPECT_EQ(ui->ShowPanel(nullptr, PanelDisplayLayer::layer01, false), nullptr);
    // The cast picks the template overload, as a bare nullptr could also convert to the string
    // one.
    ui->HidePanel(static_cast<const engine::Prefab*>(nullptr));
    EXPECT_TRUE(h.log().Contains("VeskFramework: 面板显示失败！要显示的面板预制体为null"));
    EXPECT_TRUE(h.log().Contains("VeskFramework: 要隐藏的面板预制体为null"));
}

TEST_F(UIManagerTest, TipsShowOneAtATimeInTheOrderTheyCame) {
    ui->UITips = MakeTips(layerObjects[4]->transform());
    ui->Init();
    h.RunFrames(1);
    ui->ShowTips("一");
    ui->ShowTips("二");
    ui->ShowTips("三");
    // Reads the label anew at each call, so the checks see the text as it is after the frames just
    // run.
    auto shown = [&] { return ui->UITips->infoText->text(); };
    EXPECT_EQ(shown(), "一");
    // Each tip lasts 1 second. At 0.9 s the first is still up, at 1.1 s the second is, and at 2.1
    // s the third. The last wait ends at 3.2 s, past the third tip's end, when the queue is empty.
    h.RunFor(0.9f);
    EXPECT_EQ(shown(), "一");
    h.RunFor(0.2f);
    EXPECT_EQ(shown(), "二");
    // With the time scale at 0, scaled time stands still, so the third tip can appear only if the
    // animation follows unscaled time.
    engine::Time::SetTimeScale(0.0f);
    h.RunFor(1.0f);
    EXPECT_EQ(shown(), "三") << "tips run on unscaled time";
    h.RunFor(1.1f);
    EXPECT_FALSE(ui->UITips->isShow);
    EXPECT_TRUE(ui->UITips->TipQueue.empty());
}

TEST_F(UIManagerTest, ChangingTheLanguageAlwaysAnnouncesItAndTheNextTipUsesItsFont) {
    int announcements = 0;
    bus->AddListener<>(GameConst::UpdateLanguage,
                       engine::Delegate<void()>([&] { ++announcements; }));
    LocalizationFontSO fonts;
    fonts.englishFont = engine::Font::Default();
    localization->FontSo = &fonts;
    ui->UITips = MakeTips(layerObjects[4]->transform());
    ui->Init();
    localization->SetCurrLanguageType(LanguageType::English);
    // Setting the language it already has still raises the event, so the count is 2 and listeners
    // must cope with repeats.
    localization->SetCurrLanguageType(LanguageType::English);
    EXPECT_EQ(announcements, 2);
    // The font is chosen from the table for the current language when the tip is shown, so the
    // language has to be set first.
    ui->ShowTips("Hello");
    EXPECT_EQ(ui->UITips->infoText->font, fonts.englishFont);
}

TEST_F(UIManagerTest, ContentIsLookedUpForTheCurrentLanguageAndOfItsKind) {
    LocalizationSetting table;
    auto text = std::make_shared<L_Text>();
    text->content = "开始";
    // Content is found by group, then key, then language. The first lookups below set no language,
    // so they rely on Chinese being the one in use at the start.
    table.dataBag["UI"]["start"].contentDic[LanguageType::Chinese] = text;
    table.dataBag["UI"]["logo"].contentDic[LanguageType::Chinese] = std::make_shared<L_Image>();
    localization->LocalizationSetting = &table;
    ASSERT_NE(localization->GetContent<L_Text>("UI", "start"), nullptr);
    EXPECT_EQ(localization->GetContent<L_Text>("UI", "start")->content, "开始");
    // The entry exists but holds an image, so asking for text gives null. An unknown key throws
    // instead, so callers have two failures to handle.
    EXPECT_EQ(localization->GetContent<L_Text>("UI", "logo"), nullptr);
    EXPECT_THROW(localization->GetContent<L_Text>("UI", "missing"), LocalizationLookupError);
    localization->SetCurrLanguageType(LanguageType::English);
    // The key exists with Chinese content alone. In English the lookup throws and doesn't return
    // the Chinese text.
    EXPECT_THROW(localization->GetContent<L_Text>("UI", "start"), LocalizationLookupError)
        << "no fall-back";
}
