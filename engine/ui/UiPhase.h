#pragma once
// UiPhase: the engine's frame phase 7 for the UI, run just before rendering:
//   1. every root canvas is sized to the screen and its rectangles laid out;
//   2. this frame's pointers (the input module's touches, plus any injected with
//      QueuePointer) go through the event system, typed text to the focused field;
//   3. each canvas rebuilds its draw list in hierarchy order.
// It also answers the input module's pointer-over-UI question.

#include "engine/core/Object.h"
#include "engine/core/Systems.h"
#include "engine/ui/DrawKey.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventSystem.h"
#include "engine/ui/PointerSample.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class InputBackend;
}  // namespace engine

namespace engine::ui {

class Button;
class Canvas;

class UiPhase final : public UiSystem {
  public:
    void Layout() override;
    UiPhase* asPhase() override { return this; }

    /// The running engine's UI phase, or null when its UI slot holds something else.
    static UiPhase* Current();

    /// Canvas bookkeeping (Canvas calls these). Register returns the canvas's enable order.
    uint64_t Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    /// Enabled root canvases, topmost first.
    std::vector<Canvas*> CanvasesTopFirst() const;

    /// The topmost raycast target under a screen pixel, or null.
    Graphic* RaycastGraphic(glm::vec2 screen) const;
    GameObject* Raycast(glm::vec2 screen) const;
    bool IsPointerOverUI(glm::vec2 screen) const { return RaycastGraphic(screen) != nullptr; }

    /// A pointer sample for this frame's event pass, besides the input module's touches.
    void QueuePointer(PointerSample sample) { queued_.push_back(sample); }
    /// Text for the focused field: "\b" deletes a character, "\n" submits.
    void QueueText(std::string utf8) { queuedText_.push_back(std::move(utf8)); }

    void Focus(InputField* field);
    void Unfocus(InputField* field);

    PointerEventSystem& events() { return events_; }

  private:
    struct DrawItem {
        Ref<Graphic> graphic;
        std::optional<Rect> clip;  ///< screen pixels
        float alpha = 1.0f;
        bool blocksRaycasts = true;
    };
    struct WalkState {
        float alpha = 1.0f;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;
        bool interactable = true;
    };

    /// Walks a canvas in hierarchy order, placing its rectangles on the way.
    std::vector<DrawItem> Collect(Canvas& canvas) const;
    void CollectFrom(GameObject* go, Canvas& canvas, WalkState state,
                     std::vector<DrawItem>& out) const;
    static bool Hits(const DrawItem& item, glm::vec2 screen, const Canvas& canvas);
    /// Each says whether anything was delivered.
    bool DeliverPointers();
    bool DeliverText();
    void Emit(Canvas& canvas, const std::vector<DrawItem>& items);
    /// What every draw of `canvas` depends on besides each graphic's own inputs.
    static void WriteCanvasKey(Canvas& canvas, const std::vector<DrawItem>& items, DrawKey& key);
    /// True when `g` would draw what it drew last time; otherwise its key is updated.
    bool DrawsAsBefore(Graphic& g, const DrawContext& context);
    /// Installs the pointer-over-UI test on the input module's backend.
    void ConnectInput();
    /// This frame's touches from the input module, as pointer samples.
    std::vector<PointerSample> ReadTouches() const;
    /// This frame's committed text from the input module.
    std::vector<std::string> ReadTypedText() const;

    std::vector<Ref<Canvas>> canvases_;
    uint64_t nextEnableOrder_ = 1;
    PointerEventSystem events_;
    std::vector<PointerSample> queued_;
    std::vector<std::string> queuedText_;
    Ref<InputField> focused_;
    const InputBackend* connectedBackend_ = nullptr;
    /// Buttons met on the current object of the walk (reused between objects).
    mutable std::vector<Button*> buttons_;
    /// This frame's keys, reused between canvases and graphics.
    DrawKey key_;
    /// Per draw item of the canvas being emitted: whether it must draw afresh.
    std::vector<uint8_t> redraw_;
};

}  // namespace engine::ui
