// The language hook of panels and the font switch for lists of labels.

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/06_Localization/LocalizationManager.h"
#include "Frame/02_Manager/07_UI/UIPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <vector>

using namespace VeskStudio::Frame::_02_Manager;

namespace {

/// Writes down the language each call of its hook saw (in a list that outlives the panel).
class LanguageProbePanel : public UIPanel {
  public:
    std::vector<LanguageType>* seen = nullptr;
    void OnLanguageChange() override {
        seen->push_back(LocalizationManager::Instance->CurrLanguageType());
    }
    void Init() override {}
    void UnInit() override {}
};

struct LocalizationTest : ::testing::Test {
    engine::testing::Harness h;
    engine::GameObject* root = engine::GameObject::Create("GameRoot");
    EventManager* bus = root->AddComponent<EventManager>();
    LocalizationManager* localization = root->AddComponent<LocalizationManager>();
    std::shared_ptr<engine::Font> font = engine::Font::Default();

    void SetUp() override {
        bus->Init();
        localization->Init();
        ASSERT_NE(font, nullptr);
    }
    engine::ui::Text* Label(const char* name) {
        return engine::ui::RectTransform::Create(name)
            ->gameObject()
            ->AddComponent<engine::ui::Text>();
    }
};

TEST_F(LocalizationTest, APanelTakesTheCurrentLanguageAtStartThenFollowsChangesUntilDestroyed) {
    using Seen = std::vector<LanguageType>;
    Seen seen;
    localization->SetCurrLanguageType(LanguageType::Japanese);
    auto* panel = engine::ui::RectTransform::Create("Panel")
                      ->gameObject()
                      ->AddComponent<LanguageProbePanel>();
    panel->seen = &seen;
    EXPECT_TRUE(seen.empty()) << "nothing before its first frame";
    h.RunFrames(1);
    EXPECT_EQ(seen, Seen{LanguageType::Japanese}) << "once, at start";
    h.RunFrames(2);
    EXPECT_EQ(seen, Seen{LanguageType::Japanese});

    localization->SetCurrLanguageType(LanguageType::Thai);
    EXPECT_EQ(seen, (Seen{LanguageType::Japanese, LanguageType::Thai}));

    engine::Destroy(panel->gameObject());
    h.RunFrames(1);
    localization->SetCurrLanguageType(LanguageType::English);
    EXPECT_EQ(seen, (Seen{LanguageType::Japanese, LanguageType::Thai})) << "no longer listening";
}

TEST_F(LocalizationTest, ChangeTMPFontGivesEveryLabelTheFontOfTheCurrentLanguage) {
    struct Case {
        LanguageType language;
        // A pointer to member names the font field for the language, so one loop can fill and
        // check a different field each time.
        std::shared_ptr<engine::Font> LocalizationFontSO::*field;
    };
    const Case cases[] = {
        {LanguageType::Chinese, &LocalizationFontSO::chineseFont},
        {LanguageType::English, &LocalizationFontSO::englishFont},
        {LanguageType::Japanese, &LocalizationFontSO::japaneseFont},
        {LanguageType::Korean, &LocalizationFontSO::koreanFont},
        {LanguageType::Thai, &LocalizationFontSO::thaiFont},
        {LanguageType::Vietnamese, &LocalizationFontSO::VietnamFont},
        {LanguageType::ChineseTraditional, &LocalizationFontSO::chineseTraditionalFont},
    };
    for (const Case& c : cases) {
        // Only this language's field holds a font: any other choice leaves the labels on null.
        LocalizationFontSO fonts;
        fonts.*c.field = font;
        localization->FontSo = &fonts;
        // ChangeTMPFont takes no language, so the current one has to be set before the call.
        localization->SetCurrLanguageType(c.language);
        engine::ui::Text* title = Label("title");
        engine::ui::Text* body = Label("body");
        // The null in the middle must be skipped without ending the loop, which the check on the
        // label after it proves.
        localization->ChangeTMPFont({title, nullptr, body});
        EXPECT_EQ(title->font, font) << "language " << static_cast<int>(c.language);
        EXPECT_EQ(body->font, font) << "language " << static_cast<int>(c.language);
    }
}

TEST_F(LocalizationTest, ChangeTMPFontLeavesLabelsAloneWithoutALanguageFontOrLabels) {
    LocalizationFontSO fonts;
    // All seven fields hold a font, so falling back to any of them would show on the label.
    fonts.chineseFont = fonts.englishFont = fonts.japaneseFont = fonts.koreanFont = fonts.thaiFont =
        fonts.VietnamFont = fonts.chineseTraditionalFont = font;
    engine::ui::Text* label = Label("label");

    // FontSo is still unset here, so this case has to come before the table is assigned below.
    localization->ChangeTMPFont({label});
    EXPECT_EQ(label->font, nullptr) << "no font table set";

    localization->FontSo = &fonts;
    localization->ChangeTMPFont({});  // an empty list: nothing to do, nothing touched
    EXPECT_EQ(label->font, nullptr);

    // The cast makes a value that matches none of the seven languages, so no field is chosen
    // although the table is full.
    localization->SetCurrLanguageType(static_cast<LanguageType>(42));
    localization->ChangeTMPFont({label});
    EXPECT_EQ(label->font, nullptr) << "a language outside the seven keeps the current font";
}

}  // namespace
