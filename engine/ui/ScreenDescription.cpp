#include "engine/ui/ScreenDescription.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/serialization/Json.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPhase.h"

namespace engine::ui {

namespace {

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (; object; object = object->transform()->parent()
                                ? object->transform()->parent()->gameObject()
                                : nullptr)
        if (object == ancestor) return true;
    return false;
}

json::Json DescribeButton(const UiPhase& phase, const Button& button) {
    const auto* rect = button.gameObject()->transform()->As<RectTransform>();
    if (!rect) return nullptr;
    const Rect area = rect->ScreenRect();
    const Text* label = button.gameObject()->GetComponentInChildren<Text>();
    return {{"text", label ? label->text() : ""},
            {"left", area.min.x},
            {"top", static_cast<float>(Screen::height()) - area.max.y},
            {"width", area.width()},
            {"height", area.height()},
            {"interactable", button.IsInteractable()},
            {"tappable", IsWithin(phase.Raycast(area.center()), button.gameObject())}};
}

}  // namespace

std::string DescribeButtons(const UiPhase& phase) {
    json::Json buttons = json::Json::array();
    for (Canvas* canvas : phase.CanvasesTopFirst())
        for (const Button* button : canvas->gameObject()->GetComponentsInChildren<Button>())
            if (json::Json one = DescribeButton(phase, *button); !one.is_null())
                buttons.push_back(std::move(one));
    return json::Dump({{"screen", {Screen::width(), Screen::height()}}, {"buttons", buttons}});
}

std::string DescribeTexts(const UiPhase& phase) {
    json::Json texts = json::Json::array();
    for (Canvas* canvas : phase.CanvasesTopFirst())
        for (const Text* text : canvas->gameObject()->GetComponentsInChildren<Text>())
            if (text->isActiveAndEnabled())
                texts.push_back({{"name", text->gameObject()->name}, {"text", text->text()}});
    return json::Dump(texts);
}

}  // namespace engine::ui
