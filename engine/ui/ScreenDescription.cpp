#include "engine/ui/ScreenDescription.h"

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPhase.h"

#include <fmt/format.h>

namespace engine::ui {

namespace {

bool IsWithin(const GameObject* object, const GameObject* ancestor) {
    for (; object; object = object->transform()->parent()
                                ? object->transform()->parent()->gameObject()
                                : nullptr)
        if (object == ancestor) return true;
    return false;
}

std::string DescribeButton(const UiPhase& phase, const Button& button) {
    const auto* rect = button.gameObject()->transform()->As<RectTransform>();
    if (!rect) return "";
    const Rect area = rect->ScreenRect();
    const Text* label = button.gameObject()->GetComponentInChildren<Text>();
    const bool tappable = IsWithin(phase.Raycast(area.center()), button.gameObject());
    const float top = static_cast<float>(Screen::height()) - area.max.y;
    return fmt::format(
        "{{\"text\":{},\"left\":{:.1f},\"top\":{:.1f},\"width\":{:.1f},\"height\":{:.1f},"
        "\"interactable\":{},\"tappable\":{}}}",
        JsonString(label ? label->text() : ""), area.min.x, top, area.width(), area.height(),
        button.IsInteractable(), tappable);
}

}  // namespace

std::string JsonString(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            out += fmt::format("\\u{:04x}", c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string DescribeButtons(const UiPhase& phase) {
    std::string buttons;
    for (Canvas* canvas : phase.CanvasesTopFirst()) {
        for (const Button* button : canvas->gameObject()->GetComponentsInChildren<Button>()) {
            const std::string one = DescribeButton(phase, *button);
            if (one.empty()) continue;
            if (!buttons.empty()) buttons += ",";
            buttons += one;
        }
    }
    return fmt::format("{{\"screen\":[{},{}],\"buttons\":[{}]}}", Screen::width(), Screen::height(),
                       buttons);
}

std::string DescribeTexts(const UiPhase& phase) {
    std::string texts;
    for (Canvas* canvas : phase.CanvasesTopFirst()) {
        for (const Text* text : canvas->gameObject()->GetComponentsInChildren<Text>()) {
            if (!text->isActiveAndEnabled()) continue;
            if (!texts.empty()) texts += ",";
            texts += fmt::format("{{\"name\":{},\"text\":{}}}",
                                 JsonString(text->gameObject()->name), JsonString(text->text()));
        }
    }
    return "[" + texts + "]";
}

}  // namespace engine::ui
