#include "UiFixture.h"

#include "engine/platform/HostQueries.h"
#include "engine/ui/ScreenDescription.h"
#include "engine/ui/Text.h"

#include <nlohmann/json.hpp>

#include <string>

using namespace engine;
using namespace engine::ui;

namespace {

using UiScreenDescription = UiFixture;

void Label(Button* button, const std::string& text) {
    RectTransform* label = RectTransform::Create("Label", button->gameObject()->transform());
    label->gameObject()->AddComponent<Text>()->SetText(text);
}

nlohmann::json ButtonNamed(const nlohmann::json& all, const std::string& text) {
    for (const auto& b : all["buttons"])
        if (b["text"] == text) return b;
    return nullptr;
}

}  // namespace

TEST_F(UiScreenDescription,
       ButtonsComeWithTheirLabelsRectanglesFromTheTopAndWhetherATapReachesThem) {
    Button* under = ButtonBox("under", {0, 0}, {300, 300});
    Label(under, "下面");
    Button* over = ButtonBox("over", {0, 0}, {100, 100});
    Label(over, "同\"意\"");
    h.RunFrames(1);

    const auto all = nlohmann::json::parse(DescribeButtons(ui()));
    EXPECT_EQ(all["screen"], nlohmann::json::array({1080, 1920}));
    const auto top = ButtonNamed(all, "同\"意\"");
    ASSERT_FALSE(top.is_null()) << all.dump();
    EXPECT_TRUE(top["tappable"]);
    EXPECT_FLOAT_EQ(top["left"].get<float>(), 540.0f - 50.0f);
    EXPECT_FLOAT_EQ(top["top"].get<float>(), 960.0f - 50.0f) << "y counts down from the top";
    EXPECT_FLOAT_EQ(top["width"].get<float>(), 100.0f);
    const auto below = ButtonNamed(all, "下面");
    ASSERT_FALSE(below.is_null());
    EXPECT_FALSE(below["tappable"]) << "its centre is covered by the other button";
    EXPECT_TRUE(below["interactable"]);
}

TEST_F(UiScreenDescription, TheHostsAnswersHoldTheButtonsAndTextsAsOneJsonObject) {
    Label(ButtonBox("start", {0, 0}, {200, 100}), "开始游戏");
    h.RunFrames(1);
    const auto answers = nlohmann::json::parse(HostQueries::AllAnswers());
    EXPECT_FALSE(ButtonNamed(answers["buttons"], "开始游戏").is_null()) << answers.dump();
    bool found = false;
    for (const auto& t : answers["texts"]) found = found || t["text"] == "开始游戏";
    EXPECT_TRUE(found) << answers.dump();
}
