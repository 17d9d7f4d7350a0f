/*
 * Looks up the link under each press on the label and remembers its id until the next press.
 */
#include "Tools/02_SimpleUtils/SimpleHyperLinkHandler.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace VeskStudio::Tools::_02_SimpleUtils {

void SimpleHyperLinkHandler::OnCreate() {
    if (!label) label = gameObject()->GetComponent<engine::ui::Text>();
}

void SimpleHyperLinkHandler::OnPointerDown(const engine::ui::PointerEvent& event) {
    // Cleared before the early return, so a press without a label does not leave the previous id
    // behind.
    pressedLinkId_.clear();
    engine::ui::Text* text = label.Get();
    if (!text) return;
    const engine::ui::Canvas* canvas = engine::ui::Canvas::RootCanvasOf(text->gameObject());
    const engine::Camera* camera = canvas ? canvas->eventCamera() : nullptr;
    pressedLinkId_ = text->LinkId(text->FindIntersectingLink(event.position, camera));
}

}  // namespace VeskStudio::Tools::_02_SimpleUtils
