#pragma once
// UiPhase: the engine's frame phase 7 for the UI, run just before rendering:
//   1. every root canvas is sized to the screen and its rectangles laid out;
//   2. this frame's pointers (the input module's touches, plus any injected with
//      QueuePointer) go through the event system, typed text to the focused field;
//   3. each canvas rebuilds its draw list in hierarchy order.
// It also answers the input module's pointer-over-UI question.

#include "engine/core/Object.h"
#include "engine/core/Systems.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerEventSystem.h"
#include "engine/ui/PointerSample.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>

#include <array>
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
class RectTransform;

class UiPhase final : public UiSystem {
  public:
    void Layout() override;
    void OnInstalled(FrameServices& services) override { services.Put<UiPhase>(this); }

    /// The running engine's UI phase, or null when its UI slot holds something else.
    static UiPhase* Current();

    /// Canvas bookkeeping (Canvas calls these). Register returns the canvas's enable order.
    uint64_t Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    /// Enabled root canvases, topmost first. Sorted again only when a canvas comes or goes,
    /// is shown or hidden, or changes its sorting order, overlay mode or parent.
    const std::vector<Canvas*>& CanvasesTopFirst() const;

    /// The topmost raycast target under a screen pixel, or null.
    Graphic* RaycastGraphic(glm::vec2 screen) const;
    GameObject* Raycast(glm::vec2 screen) const;
    bool IsPointerOverUI(glm::vec2 screen) const { return RaycastGraphic(screen) != nullptr; }

    /// A pointer sample for this frame's event pass, besides the input module's touches.
    void QueuePointer(PointerSample sample) { queued_.push_back(sample); }
    /// Text for the focused field: "\b" deletes a character, "\n" submits, "\x1b" ends
    /// editing without submitting.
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
    /// What the walk does with a component, which depends on its class alone.
    enum class Role : uint8_t { None, Graphic, Group, Button, Mask };
    struct RoleSlot {
        const ComponentType* type = nullptr;
        Role role = Role::None;
    };
    /// What a canvas's place among the others was worked out from.
    struct CanvasOrder {
        const Canvas* canvas = nullptr;
        bool shown = false;
        bool overlay = false;
        int sortingOrder = 0;
        bool root = true;  ///< not inside another canvas
        bool operator==(const CanvasOrder&) const = default;
    };

    /// Walks a canvas in hierarchy order into `out`, placing its rectangles on the way.
    void Collect(Canvas& canvas, std::vector<DrawItem>& out) const;
    /// `parentRect`: the rectangle of go's parent, known to the walk (null at the canvas).
    void CollectFrom(GameObject* go, const Rect* parentRect, const WalkState& state,
                     std::vector<DrawItem>& out) const;
    Role RoleOf(Component& component) const;
    /// The state go's groups and masks make for its children, applied to its own graphics
    /// (from `firstItem` on) and its buttons.
    WalkState ApplyOwnState(GameObject& go, const RectTransform* rect, const WalkState& inherited,
                            size_t firstItem, std::vector<DrawItem>& out) const;
    void CollectChildren(GameObject& go, const RectTransform* rect, const WalkState& state,
                         std::vector<DrawItem>& out) const;
    static Role WorkOutRole(Component& component);
    bool CanvasOrderHolds() const;
    void SortCanvases() const;
    static bool Hits(const DrawItem& item, glm::vec2 screen, const Canvas& canvas);
    /// Each says whether game code ran that may have changed the tree: a pointer handler or
    /// a focus change, typed text.
    bool DeliverPointers();
    bool DeliverText();
    void Emit(Canvas& canvas, const std::vector<DrawItem>& items);
    /// Puts the changed graphics' fresh quads over their old ones; false when they do not fit.
    bool Patch(UiDrawList& list);
    /// The canvas's list again, from every graphic's quads.
    static void Rebuild(UiDrawList& list, const std::vector<DrawItem>& items);
    /// True when what every draw of `canvas` depends on besides each graphic's own inputs
    /// is as when its list was built; otherwise remembers it.
    bool CanvasDrawsAsBefore(Canvas& canvas, const std::vector<DrawItem>& items);
    /// Installs the pointer-over-UI test on the input module's backend.
    void ConnectInput();
    /// This frame's touches from the input module, as pointer samples.
    std::vector<PointerSample> ReadTouches() const;
    /// This frame's committed text from the input module.
    std::vector<std::string> ReadTypedText() const;

    std::vector<Ref<Canvas>> canvases_;
    uint64_t nextEnableOrder_ = 1;
    uint64_t registrations_ = 0;  ///< bumped by every Register and Unregister
    /// CanvasesTopFirst's answer, and what it was worked out from (one per registered canvas).
    mutable std::vector<Canvas*> topFirst_;
    mutable std::vector<CanvasOrder> sortedFrom_;
    mutable uint64_t sortedRegistrations_ = 0;
    mutable uint64_t sortedParentVersion_ = 0;
    /// Component classes met by the walk, direct-mapped by their type.
    mutable std::array<RoleSlot, 64> roles_{};
    /// This frame's canvases and their walks, kept to reuse their memory.
    std::vector<Ref<Canvas>> frameCanvases_;
    std::vector<std::vector<DrawItem>> walked_;
    mutable std::vector<DrawItem> hitItems_;
    PointerEventSystem events_;
    std::vector<PointerSample> queued_;
    std::vector<std::string> queuedText_;
    Ref<InputField> focused_;
    const InputBackend* connectedBackend_ = nullptr;
    /// The items of the canvas being emitted as its list remembers them (memory reused).
    std::vector<Canvas::DrawnItem> drawnItems_;
    /// The graphics of the canvas being emitted that drew afresh, and what each drew.
    std::vector<Graphic*> changed_;
    std::vector<std::vector<UiQuadRecord>> fresh_;
};

}  // namespace engine::ui
