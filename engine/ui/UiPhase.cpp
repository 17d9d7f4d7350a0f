#include "engine/ui/UiPhase.h"
#include "engine/ui/RaycastFilter.h"

#include "engine/input/InputBackend.h"
#include "engine/platform/HostQueries.h"
#include "engine/platform/Screen.h"
#include "engine/platform/TextEntry.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenDescription.h"

#include <algorithm>
#include <cstring>

namespace engine::ui {

UiPhase* UiPhase::Current() {
    return FrameServices::Installed<UiPhase>();
}

// Unregistering first keeps a canvas from being listed twice. Registering again gives it a new,
// higher enable order, which puts it in front of its equals in SortCanvases.
uint64_t UiPhase::Register(Canvas* canvas) {
    Unregister(canvas);
    canvases_.emplace_back(canvas);
    ++registrations_;
    ConnectInput();
    return nextEnableOrder_++;
}

// Entries whose canvas has died are swept out on the same pass. The counter moves even when
// nothing matched; that costs one extra sort at most.
void UiPhase::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
    ++registrations_;
}

const std::vector<Canvas*>& UiPhase::CanvasesTopFirst() const {
    if (!CanvasOrderHolds()) SortCanvases();
    return topFirst_;
}

bool UiPhase::CanvasOrderHolds() const {
    if (sortedRegistrations_ != registrations_ ||
        sortedParentVersion_ != Transform::parentVersion() ||
        sortedFrom_.size() != canvases_.size())
        return false;
    for (size_t i = 0; i < canvases_.size(); ++i) {
        const Canvas* c = canvases_[i].Get();
        const CanvasOrder& was = sortedFrom_[i];
        if (!c) return was.canvas == nullptr;
        CanvasOrder now{c, c->isActiveAndEnabled(), c->isOverlay(), c->sortingOrder, was.root};
        // A canvas only leaves the roots by a new canvas above it or a new parent, both
        // seen above; one inside another is asked again, as the one above may have gone.
        if (now.shown && !was.root) now.root = Canvas::RootCanvasOf(c->gameObject()) == c;
        if (!(now == was)) return false;
    }
    return true;
}

void UiPhase::SortCanvases() const {
    sortedFrom_.clear();
    topFirst_.clear();
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* c = ref.Get();
        CanvasOrder order;
        if (c) {
            // A canvas inside another canvas is part of it.
            order = {c, c->isActiveAndEnabled(), c->isOverlay(), c->sortingOrder,
                     Canvas::RootCanvasOf(c->gameObject()) == c};
            if (order.shown && order.root) topFirst_.push_back(c);
        }
        // Hidden, nested and dead canvases get an entry too, because CanvasOrderHolds pairs
        // sortedFrom_[i] with canvases_[i].
        sortedFrom_.push_back(order);
    }
    // Overlays come before all others, then higher sorting orders, then later enabled. An overlay
    // with order 0 therefore precedes a non-overlay with order 10, and of two overlays with order
    // 0, enable order 7 precedes 4.
    std::stable_sort(topFirst_.begin(), topFirst_.end(), [](const Canvas* a, const Canvas* b) {
        if (a->isOverlay() != b->isOverlay()) return a->isOverlay();
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
        return a->enableOrder() > b->enableOrder();
    });
    sortedRegistrations_ = registrations_;
    sortedParentVersion_ = Transform::parentVersion();
}

// ---- the walk -----------------------------------------------------------------------------

void UiPhase::Collect(Canvas& canvas, std::vector<DrawItem>& out) const {
    out.clear();
    CollectFrom(canvas.gameObject(), nullptr, WalkState{}, out);
}

UiPhase::Role UiPhase::WorkOutRole(Component& component) {
    // CollectFrom casts every component with a role to Behaviour to read enabled(), so nothing
    // else may be given one. The first matching class below wins.
    if (!component.As<Behaviour>()) return Role::None;
    if (component.As<Graphic>()) return Role::Graphic;
    if (component.As<CanvasGroup>()) return Role::Group;
    if (component.As<Button>()) return Role::Button;
    if (component.As<RectMask>()) return Role::Mask;
    return Role::None;
}

UiPhase::Role UiPhase::RoleOf(Component& component) const {
    const ComponentType* type = component.type();
    // A typeless component must not reach the table: an empty slot also holds a null type and
    // would answer None for it.
    if (!type) return WorkOutRole(component);
    // Types at 0x1230 and 0x1630 both land in slot 35 (291 % 64 and 355 % 64). The stored type
    // tells them apart, so a clash only costs working the role out again.
    RoleSlot& slot = roles_[(reinterpret_cast<uintptr_t>(type) >> 4) % roles_.size()];
    if (slot.type != type) slot = {type, WorkOutRole(component)};
    return slot.role;
}

void UiPhase::CollectFrom(GameObject* go, const Rect* parentRect, const WalkState& inherited,
                          std::vector<DrawItem>& out) const {
    if (!go->activeInHierarchy() || go->isBeingDestroyed()) return;
    auto* rect = go->transform()->As<RectTransform>();
    if (rect) {
        if (parentRect) {
            rect->ApplyLayoutIn(*parentRect);
        } else {
            rect->ApplyLayout();
        }
    }
    // Graphics here; the rarer groups, buttons and masks after, as groups first affect
    // this object's own graphics.
    bool others = false;
    const size_t firstItem = out.size();
    for (const auto& owned : go->components()) {
        Component* component = owned.get();
        const Role role = RoleOf(*component);
        if (role == Role::None || !static_cast<Behaviour*>(component)->enabled()) continue;
        if (role != Role::Graphic) {
            others = true;
        } else if (auto* g = static_cast<Graphic*>(component); g->isActiveAndEnabled()) {
            out.push_back(DrawItem{Ref<Graphic>(g), inherited.clip, inherited.alpha,
                                   inherited.blocksRaycasts});
        }
    }
    if (others) {
        CollectChildren(*go, rect, ApplyOwnState(*go, rect, inherited, firstItem, out), out);
    } else {
        CollectChildren(*go, rect, inherited, out);
    }
}

UiPhase::WalkState UiPhase::ApplyOwnState(GameObject& go, const RectTransform* rect,
                                          const WalkState& inherited, size_t firstItem,
                                          std::vector<DrawItem>& out) const {
    WalkState s = inherited;
    bool masks = false;
    for (const auto& owned : go.components()) {
        Component* component = owned.get();
        const Role role = RoleOf(*component);
        if (role == Role::None || !static_cast<Behaviour*>(component)->enabled()) continue;
        if (role == Role::Group) {
            const auto* group = static_cast<const CanvasGroup*>(component);
            if (group->ignoreParentGroups) s = WalkState{1.0f, true, s.clip, true};
            s.alpha *= group->alpha;
            s.blocksRaycasts = s.blocksRaycasts && group->blocksRaycasts;
            s.interactable = s.interactable && group->interactable;
        }
        masks = masks || role == Role::Mask;
    }
    for (size_t i = firstItem; i < out.size(); ++i) {
        out[i].alpha = s.alpha;
        out[i].blocksRaycasts = s.blocksRaycasts;
    }
    // The walk knows the groups over each button, so buttons tint here instead of each
    // looking up its groups every frame.
    for (const auto& owned : go.components()) {
        Component* component = owned.get();
        if (RoleOf(*component) == Role::Button && static_cast<Behaviour*>(component)->enabled())
            static_cast<Button*>(component)->RefreshTint(s.interactable);
    }
    if (masks && rect) {
        const Rect area = rect->ScreenRect();
        s.clip = s.clip ? s.clip->Intersect(area) : area;
    }
    return s;
}

void UiPhase::CollectChildren(GameObject& go, const RectTransform* rect, const WalkState& state,
                              std::vector<DrawItem>& out) const {
    // Index loop: children are not added or removed during the walk, but stay safe.
    const auto& children = go.children();
    if (children.empty()) return;
    const Rect own = rect ? rect->rect() : Rect{};
    for (size_t i = 0; i < children.size(); ++i) CollectFrom(children[i].get(), &own, state, out);
}

// ---- hit tests ----------------------------------------------------------------------------

bool UiPhase::Hits(const DrawItem& item, glm::vec2 screen, const Canvas& canvas) {
    // Group alpha plays no part here: a fully faded graphic still takes hits unless its group
    // stops blocking raycasts. The clip is tested in screen pixels, before the point is turned
    // into the graphic's local space.
    const Graphic* g = item.graphic.Get();
    if (!g || !g->raycastTarget || !item.blocksRaycasts) return false;
    if (item.clip && !item.clip->Contains(screen)) return false;
    if (const RaycastFilter* filter = g->raycastFilter.Get();
        filter && !filter->IsRaycastLocationValid(screen, canvas.eventCamera()))
        return false;
    const RectTransform* rt = g->rectTransform();
    glm::vec2 local;
    return rt && rt->ScreenPointToLocal(screen, local, canvas) && g->HitTest(local);
}

Graphic* UiPhase::RaycastGraphic(glm::vec2 screen) const {
    // Indexed: a filter's code could change the canvases while this runs.
    for (size_t i = 0; i < CanvasesTopFirst().size(); ++i) {
        Canvas* canvas = CanvasesTopFirst()[i];
        // Laid out first: the question may come before this frame's UI phase.
        Collect(*canvas, hitItems_);
        // Later items draw over earlier ones, so the search runs from the end; with three items it
        // visits 2, 1, 0. hitItems_ is kept apart from walked_ because Layout's pointer delivery
        // calls this while its own walks are stored there.
        for (size_t k = hitItems_.size(); k-- > 0;)
            if (Hits(hitItems_[k], screen, *canvas)) return hitItems_[k].graphic.Get();
    }
    return nullptr;
}

GameObject* UiPhase::Raycast(glm::vec2 screen) const {
    Graphic* g = RaycastGraphic(screen);
    return g ? g->gameObject() : nullptr;
}

// ---- the frame ----------------------------------------------------------------------------

void UiPhase::Layout() {
    ConnectInput();
    Font::RefillFullAtlases();
    const glm::vec2 screen(static_cast<float>(Screen::width()),
                           static_cast<float>(Screen::height()));
    const std::vector<Canvas*>& canvases = CanvasesTopFirst();
    // Copied into Refs because delivering input can destroy canvases or re-sort the list. A canvas
    // first shown by that input is not in the copy and is drawn from the next Layout on.
    frameCanvases_.assign(canvases.begin(), canvases.end());
    if (walked_.size() < frameCanvases_.size()) walked_.resize(frameCanvases_.size());
    for (size_t i = 0; i < frameCanvases_.size(); ++i) {
        Canvas* c = frameCanvases_[i].Get();
        c->UpdateRootPlacement(screen);
        Collect(*c, walked_[i]);
    }
    // Pointers and text may change the tree (a tap opens a panel): only then walk again.
    const bool delivered = DeliverPointers() | DeliverText();
    // Input may have destroyed or hidden a canvas since the first loop, hence the second look at
    // each one.
    for (size_t i = 0; i < frameCanvases_.size(); ++i) {
        Canvas* c = frameCanvases_[i].Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        if (delivered) Collect(*c, walked_[i]);
        Emit(*c, walked_[i]);
    }
}

bool UiPhase::DeliverPointers() {
    std::vector<PointerSample> samples = ReadTouches();
    samples.insert(samples.end(), queued_.begin(), queued_.end());
    queued_.clear();
    if (samples.empty()) return false;
    const uint64_t callsBefore = events_.handlerCalls();
    events_.Process(samples, [this](glm::vec2 p) { return Raycast(p); });
    // Only a handler can have changed the tree: a touch on the board calls none.
    bool changed = events_.handlerCalls() != callsBefore;
    // A press that lands outside the focused field ends its editing.
    InputField* field = focused_.Get();
    if (!field) return changed;
    for (const PointerSample& s : samples) {
        if (s.phase != PointerSample::Phase::Began) continue;
        GameObject* pressed = events_.pressedObject(s.pointerId);
        if (!pressed || pressed != field->gameObject()) {
            field->Deactivate();
            changed = true;
        }
        break;
    }
    return changed;
}

bool UiPhase::DeliverText() {
    std::vector<std::string> typed = ReadTypedText();
    typed.insert(typed.end(), queuedText_.begin(), queuedText_.end());
    queuedText_.clear();
    for (const std::string& text : typed) {
        InputField* field = focused_.Get();
        if (!field) return true;
        if (text == "\b") {
            field->Backspace();
        } else if (text == "\n" || text == "\r") {
            field->Submit();
        } else if (text == "\x1b") {
            field->Deactivate();
        } else {
            field->InsertText(text);
        }
    }
    return !typed.empty();
}

void UiPhase::Focus(InputField* field) {
    InputField* previous = focused_.Get();
    if (previous == field) return;
    focused_ = Ref<InputField>(field);
    if (previous) previous->Deactivate();
    // The platform may stand its own entry in over the field (a phone's keyboard).
    TextEntry::Field entry;
    if (const auto* rect = field->gameObject()->transform()->As<RectTransform>()) {
        const Rect area = rect->ScreenRect();
        entry.min = area.min;
        entry.max = area.max;
    }
    entry.text = field->text();
    entry.characterLimit = field->characterLimit;
    TextEntry::Begin(entry);
}

void UiPhase::Unfocus(InputField* field) {
    if (focused_.Get() != field) return;
    focused_.Reset();
    TextEntry::End();
}

bool UiPhase::CanvasDrawsAsBefore(Canvas& canvas, const std::vector<DrawItem>& items) {
    static_assert(sizeof(Canvas::DrawnItem) == 8 + 16 + 8, "no padding");
    Canvas::DrawnFrom& was = canvas.drawnFrom();
    bool same = true;
    auto keep = [&same](auto& kept, const auto& now) {
        if (std::memcmp(&kept, &now, sizeof now) == 0) return;
        kept = now;
        same = false;
    };
    keep(was.screen, glm::ivec2(Screen::width(), Screen::height()));
    const Camera* camera = canvas.eventCamera();
    keep(was.camera, camera);
    if (camera) {
        keep(was.cameraWorld, camera->transform()->localToWorldKept());
        keep(was.projection, camera->projectionMatrix());
        keep(was.pixelRect, camera->pixelRect());
    }
    // Which graphics, in which order and under which clips.
    drawnItems_.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        Canvas::DrawnItem& d = drawnItems_[i];
        d.graphic = items[i].graphic.Get();
        d.clip = items[i].clip.value_or(Rect{});
        d.clipped = items[i].clip.has_value();
    }
    if (drawnItems_.size() != was.items.size() ||
        (!items.empty() && std::memcmp(drawnItems_.data(), was.items.data(),
                                       items.size() * sizeof(Canvas::DrawnItem)) != 0)) {
        was.items.swap(drawnItems_);
        same = false;
    }
    return same;
}

void UiPhase::Emit(Canvas& canvas, const std::vector<DrawItem>& items) {
    UiDrawList& list = canvas.drawList();
    list.sortingOrder = canvas.sortingOrder;
    list.camera = canvas.eventCamera();
    // Most frames change nothing a canvas draws: then last frame's list still holds. When
    // something did change, only the graphics that changed draw afresh, each into quads of
    // its own; those go over the old ones in place when they fit, else the list is built
    // again from every graphic's quads.
    const bool sameInputs = CanvasDrawsAsBefore(canvas, items);
    const bool sameCanvas = sameInputs && list.version() == canvas.drawnVersion();
    DrawContext context{&canvas, 1.0f};
    changed_.clear();
    for (const DrawItem& item : items) {
        Graphic* g = item.graphic.Get();
        if (!g) continue;
        context.groupAlpha = item.alpha;
        context.localToWorld = g->transform()->localToWorldKept();
        if (g->DrawsAsBefore(context) && sameCanvas) continue;
        if (fresh_.size() <= changed_.size()) fresh_.emplace_back();
        list.RecordOnlyInto(&fresh_[changed_.size()]);
        g->Emit(list, context);
        list.RecordOnlyInto(nullptr);
        changed_.push_back(g);
    }
    if (changed_.empty() && sameCanvas) return;
    const bool patched = sameCanvas && Patch(list);
    for (size_t i = 0; i < changed_.size(); ++i) changed_[i]->drawnQuads().swap(fresh_[i]);
    if (!patched) Rebuild(list, items);
    canvas.SetDrawnVersion(list.version());
}

// May return false after some graphics were already replaced. That does no harm, since Emit then
// has Rebuild clear the list and fill it again.
bool UiPhase::Patch(UiDrawList& list) {
    for (size_t i = 0; i < changed_.size(); ++i) {
        Graphic& g = *changed_[i];
        if (g.drawnAt() == Graphic::kNotDrawn ||
            !list.ReplaceRecorded(g.drawnAt(), g.drawnQuads(), fresh_[i]))
            return false;
    }
    return true;
}

void UiPhase::Rebuild(UiDrawList& list, const std::vector<DrawItem>& items) {
    list.Clear();
    std::optional<Rect> clip;
    for (const DrawItem& item : items) {
        Graphic* g = item.graphic.Get();
        if (!g) continue;
        // Each item's clip is already intersected with those above it, so at most one is pushed at
        // a time. Clips of none, A, A, B give push A, pop, push B and the closing pop.
        if (item.clip != clip) {
            if (clip) list.PopClipRect();
            clip = item.clip;
            if (clip) list.PushClipRect({clip->min.x, clip->min.y, clip->width(), clip->height()});
        }
        // Must be taken before the quads are added: it is the position where Patch will later look
        // for them.
        g->SetDrawnAt(list.vertices().size());
        list.AddRecorded(g->drawnQuads());
    }
    if (clip) list.PopClipRect();
}

}  // namespace engine::ui

namespace engine::ui {

// ---- the input module ---------------------------------------------------------------------

namespace {

InputBackend* InstalledBackend() {
    return FrameServices::Installed<InputBackend>();
}

PointerSample::Phase PhaseOf(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return PointerSample::Phase::Began;
        case TouchPhase::Moved:
            return PointerSample::Phase::Moved;
        case TouchPhase::Stationary:
            return PointerSample::Phase::Stationary;
        case TouchPhase::Ended:
            return PointerSample::Phase::Ended;
        case TouchPhase::Canceled:
            return PointerSample::Phase::Canceled;
    }
    // Reached only by a value outside the enumerators; it ends the pointer rather than leaving it
    // pressed.
    return PointerSample::Phase::Canceled;
}

}  // namespace

void UiPhase::ConnectInput() {
    static bool answering = false;
    if (!answering) {
        answering = true;
        HostQueries::Answer("buttons", [] {
            UiPhase* phase = UiPhase::Current();
            return phase ? DescribeButtons(*phase) : std::string("null");
        });
        HostQueries::Answer("texts", [] {
            UiPhase* phase = UiPhase::Current();
            return phase ? DescribeTexts(*phase) : std::string("null");
        });
    }
    InputBackend* backend = InstalledBackend();
    if (!backend || backend == connectedBackend_) return;
    connectedBackend_ = backend;
    // Looked up per call: the test outlives neither the engine nor its UI phase.
    backend->SetPointerOverUiTest([](int, glm::vec2 position) {
        UiPhase* phase = UiPhase::Current();
        return phase && phase->IsPointerOverUI(position);
    });
}

std::vector<PointerSample> UiPhase::ReadTouches() const {
    std::vector<PointerSample> out;
    const InputBackend* backend = InstalledBackend();
    if (!backend) return out;
    for (const Touch& t : backend->touches())
        out.push_back({t.fingerId, t.position, PhaseOf(t.phase)});
    return out;
}

std::vector<std::string> UiPhase::ReadTypedText() const {
    std::vector<std::string> out;
    const InputBackend* backend = InstalledBackend();
    if (!backend) return out;
    // Only committed text is passed on; other kinds of text event never reach the field.
    for (const TextInputEvent& e : backend->textEvents())
        if (e.kind == TextInputEvent::Kind::Commit) out.push_back(e.text);
    return out;
}

}  // namespace engine::ui
