/*
 * Connects clicks on a label's links to what their settings ask for. OnCreate indexes the settings
 * by id, and a click then goes through LinkIdAt to find the id and on to Follow to act on it. Ids
 * without a setting are ignored.
 */
#include "Tools/02_SimpleUtils/SimpleTmpTool.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"

namespace VeskStudio::Tools::_02_SimpleUtils {

using Frame::_02_Manager::EventManager;

void SimpleTmpTool::OnCreate() {
    if (!label) label = gameObject()->GetComponent<engine::ui::Text>();
    // Built once, so later changes to links are not picked up; emplace keeps the first setting
    // when an id appears twice.
    for (const LinkSetting& setting : links) linkDictionary.emplace(setting.LinkId, setting);
    mainCamera = engine::Camera::Main();
}

std::string SimpleTmpTool::LinkIdAt(glm::vec2 screen) {
    engine::ui::Text* text = label.Get();
    if (!text) return {};
    // An overlay canvas is tested without a camera, its points being screen pixels already.
    const engine::Camera* camera =
        canvasCameraType == CanvasCameraType::camera ? mainCamera.Get() : nullptr;
    return text->LinkId(text->FindIntersectingLink(screen, camera));
}

void SimpleTmpTool::OnPointerClick(const engine::ui::PointerEvent& event) {
    const std::string id = LinkIdAt(event.position);
    if (id.empty()) return;
    auto it = linkDictionary.find(id);
    if (it == linkDictionary.end()) return;
    Follow(it->second);
}

void SimpleTmpTool::Follow(const LinkSetting& setting) {
    if (setting.linkType == LinkType::OuterUrl) {
        engine::Application::OpenURL(setting.Url);
        return;
    }
    EventManager* bus = EventManager::Instance.Get();
    if (!bus) return;
    // The link raises the event without a payload; a mismatch with the event's signature ends as a
    // warning here instead of escaping the click handler.
    try {
        bus->EventTrigger(setting.EventActionName);
    } catch (const Frame::_02_Manager::EventSignatureMismatch&) {
        engine::Log::Warning("VeskFramework: link {} raises {}, which carries a payload",
                             setting.LinkId, setting.EventActionName);
    }
}

}  // namespace VeskStudio::Tools::_02_SimpleUtils
