#pragma once
// A panel's click handlers on its buttons, added or removed as one table, so that a panel
// taken down leaves no handler behind on a button that outlives it.
//
//   WireButtons<UI_MainPanel>(this, {{startGameBtn.Get(), &UI_MainPanel::OnClickStartGameBtn}},
//   true);

#include "engine/core/Delegate.h"
#include "engine/ui/Button.h"

#include <initializer_list>

namespace VeskStudio::Frame::_02_Manager {

template <class Panel>
struct ButtonHandler {
    engine::ui::Button* button;  ///< may be null: a layout without that button
    void (Panel::*handler)();
};

template <class Panel>
void WireButtons(Panel* panel, std::initializer_list<ButtonHandler<Panel>> table, bool wire) {
    for (const ButtonHandler<Panel>& entry : table) {
        if (!entry.button) continue;
        if (wire)
            entry.button->onClick.Add(engine::Bind(panel, entry.handler));
        else
            entry.button->onClick.Remove(engine::Bind(panel, entry.handler));
    }
}

}  // namespace VeskStudio::Frame::_02_Manager
