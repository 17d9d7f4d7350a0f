#pragma once
// SimpleTmpTool: makes the links of a label tappable. The label's text marks them with
// <link="id">...</link>; `links` says what each id does. A click that lands on a link
// raises its event or opens its page; a click beside every link does nothing.
//
// canvasCameraType must match the label's canvas: overlay for a screen overlay, camera
// when the canvas is seen through the main camera.

#include "Tools/02_SimpleUtils/CanvasCameraType.h"
#include "Tools/02_SimpleUtils/LinkSetting.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Text.h"

#include <map>
#include <string>
#include <vector>

namespace VeskStudio::Tools::_02_SimpleUtils {

class SimpleTmpTool : public engine::Behaviour, public engine::ui::PointerClickHandler {
  public:
    CanvasCameraType canvasCameraType = CanvasCameraType::overlay;
    std::vector<LinkSetting> links;
    std::map<std::string, LinkSetting> linkDictionary;
    /// The label with the links; its own object's label when left unset.
    engine::Ref<engine::ui::Text> label;
    engine::Ref<engine::Camera> mainCamera;

    void OnPointerClick(const engine::ui::PointerEvent& event) override;
    /// The id of the link under a screen pixel, empty when none (as a click would find it).
    std::string LinkIdAt(glm::vec2 screen);

  protected:
    void OnCreate() override;

  private:
    void Follow(const LinkSetting& setting);
};

}  // namespace VeskStudio::Tools::_02_SimpleUtils
