#pragma once
// SimpleHyperLinkHandler: on a press on its label, reads the id of the link under the
// pointer (through the camera of the label's canvas). It acts on nothing; the id is kept
// for whoever wants to know what was pressed.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/Text.h"

#include <string>

namespace VeskStudio::Tools::_02_SimpleUtils {

class SimpleHyperLinkHandler : public engine::Behaviour, public engine::ui::PointerDownHandler {
  public:
    /// Its own object's label when left unset.
    engine::Ref<engine::ui::Text> label;

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    /// The id read at the last press; empty when it was on no link.
    const std::string& pressedLinkId() const { return pressedLinkId_; }

  protected:
    void OnCreate() override;

  private:
    std::string pressedLinkId_;
};

}  // namespace VeskStudio::Tools::_02_SimpleUtils
