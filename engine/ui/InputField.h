#pragma once
// InputField: an editable single-line text. A tap focuses it; typed text (the input
// module's text events, delivered by the UI phase) is inserted at the end up to
// characterLimit characters (code points; 0 means no limit); Backspace removes the last
// character; Submit ends editing and reports. A tap elsewhere ends editing too.
// While the text is empty the placeholder shows; the caret blinks while focused.

#include "engine/core/Delegate.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerClickHandler.h"

#include <string>

namespace engine::ui {

class Graphic;
class Text;

class InputField : public Behaviour, public PointerClickHandler {
  public:
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    /// Shown while the caret blink is on (a thin Image at the text's end, say).
    Ref<Graphic> caret;
    int characterLimit = 0;
    bool interactable = true;
    float caretBlinkRate = 0.85f;  ///< blinks per second

    MulticastList<const std::string&> onValueChanged;
    /// Editing ended (a tap elsewhere, Submit, or Deactivate), with the final text.
    MulticastList<const std::string&> onEndEdit;
    /// Enter was pressed, with the text.
    MulticastList<const std::string&> onSubmit;

    const std::string& text() const { return text_; }
    /// Replaces the text (cut to the limit) without ending editing.
    void SetText(std::string value);

    bool isFocused() const { return focused_; }
    void Activate();
    /// Ends editing and reports onEndEdit.
    void Deactivate();
    void InsertText(const std::string& utf8);
    void Backspace();
    void Submit();
    /// Whether the caret is drawn now.
    bool caretVisible() const;

    void OnPointerClick(const PointerEvent& event) override;

  protected:
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDisable() override;

  private:
    void Refresh();

    std::string text_;
    bool focused_ = false;
    float focusTime_ = 0.0f;
};

}  // namespace engine::ui
