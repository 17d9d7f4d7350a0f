#include "engine/ui/UiPhase.h"
#include "engine/ui/RaycastFilter.h"

#include "engine/input/InputBackend.h"
#include "engine/platform/Screen.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/text/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine::ui {

UiPhase* UiPhase::Current() {
    FrameServices* services = FrameServices::Current();
    return services && services->ui ? services->ui->asPhase() : nullptr;
}

uint64_t UiPhase::Register(Canvas* canvas) {
    Unregister(canvas);
    canvases_.emplace_back(canvas);
    ConnectInput();
    return nextEnableOrder_++;
}

void UiPhase::Unregister(Canvas* canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.Get() == canvas; });
}

std::vector<Canvas*> UiPhase::CanvasesTopFirst() const {
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* c = ref.Get();
        // A canvas inside another canvas is part of it.
        if (c && c->isActiveAndEnabled() && Canvas::RootCanvasOf(c->gameObject()) == c)
            out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        if (a->isOverlay() != b->isOverlay()) return a->isOverlay();
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder > b->sortingOrder;
        return a->enableOrder() > b->enableOrder();
    });
    return out;
}

// ---- the walk -----------------------------------------------------------------------------

std::vector<UiPhase::DrawItem> UiPhase::Collect(Canvas& canvas) const {
    std::vector<DrawItem> items;
    CollectFrom(canvas.gameObject(), canvas, WalkState{}, items);
    return items;
}

void UiPhase::CollectFrom(GameObject* go, Canvas& canvas, WalkState state,
                          std::vector<DrawItem>& out) const {
    if (!go->activeInHierarchy() || go->isBeingDestroyed()) return;
    auto* rect = go->transform()->As<RectTransform>();
    if (rect) rect->ApplyLayout();
    // One pass over the components: groups first affect this object's own graphics.
    const RectMask* mask = nullptr;
    const size_t firstItem = out.size();
    const size_t firstButton = buttons_.size();
    for (const auto& component : go->components()) {
        auto* b = component->As<Behaviour>();
        if (!b || !b->enabled()) continue;
        if (auto* g = component->As<Graphic>()) {
            if (g->isActiveAndEnabled())
                out.push_back(DrawItem{Ref<Graphic>(g), state.clip, 1.0f, true});
        } else if (auto* group = component->As<CanvasGroup>()) {
            if (group->ignoreParentGroups) state = WalkState{1.0f, true, state.clip, true};
            state.alpha *= group->alpha;
            state.blocksRaycasts = state.blocksRaycasts && group->blocksRaycasts;
            state.interactable = state.interactable && group->interactable;
        } else if (auto* button = component->As<Button>()) {
            buttons_.push_back(button);
        } else if (auto* m = component->As<RectMask>()) {
            mask = m;
        }
    }
    for (size_t i = firstItem; i < out.size(); ++i) {
        out[i].alpha = state.alpha;
        out[i].blocksRaycasts = state.blocksRaycasts;
    }
    // The walk knows the groups over each button, so buttons tint here instead of each
    // looking up its groups every frame.
    for (size_t i = firstButton; i < buttons_.size(); ++i) buttons_[i]->RefreshTint(state.interactable);
    buttons_.resize(firstButton);
    if (mask && rect) {
        const Rect area = rect->ScreenRect();
        state.clip = state.clip ? state.clip->Intersect(area) : area;
    }
    // Index loop: children are not added or removed during the walk, but stay safe.
    const auto& children = go->children();
    for (size_t i = 0; i < children.size(); ++i) CollectFrom(children[i].get(), canvas, state, out);
}

// ---- hit tests ----------------------------------------------------------------------------

bool UiPhase::Hits(const DrawItem& item, glm::vec2 screen, const Canvas& canvas) {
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
    for (Canvas* canvas : CanvasesTopFirst()) {
        // Laid out first: the question may come before this frame's UI phase.
        const std::vector<DrawItem> items = Collect(*canvas);
        for (auto it = items.rbegin(); it != items.rend(); ++it)
            if (Hits(*it, screen, *canvas)) return it->graphic.Get();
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
    std::vector<Canvas*> canvases = CanvasesTopFirst();
    std::vector<Ref<Canvas>> refs(canvases.begin(), canvases.end());
    std::vector<std::vector<DrawItem>> walked;
    walked.reserve(canvases.size());
    for (Canvas* c : canvases) {
        c->UpdateRootPlacement(screen);
        walked.push_back(Collect(*c));
    }
    // Pointers and text may change the tree (a tap opens a panel): only then walk again.
    const bool delivered = DeliverPointers() | DeliverText();
    for (size_t i = 0; i < refs.size(); ++i) {
        Canvas* c = refs[i].Get();
        if (!c || !c->isActiveAndEnabled()) continue;
        Emit(*c, delivered ? Collect(*c) : walked[i]);
    }
}

bool UiPhase::DeliverPointers() {
    std::vector<PointerSample> samples = ReadTouches();
    samples.insert(samples.end(), queued_.begin(), queued_.end());
    queued_.clear();
    if (samples.empty()) return false;
    events_.Process(samples, [this](glm::vec2 p) { return Raycast(p); });
    // A press that lands outside the focused field ends its editing.
    InputField* field = focused_.Get();
    if (!field) return true;
    for (const PointerSample& s : samples) {
        if (s.phase != PointerSample::Phase::Began) continue;
        GameObject* pressed = events_.pressedObject(s.pointerId);
        if (!pressed || pressed != field->gameObject()) field->Deactivate();
        break;
    }
    return true;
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
}

void UiPhase::Unfocus(InputField* field) {
    if (focused_.Get() == field) focused_.Reset();
}

void UiPhase::WriteCanvasKey(Canvas& canvas, const std::vector<DrawItem>& items, DrawKey& key) {
    key.Clear();
    key.Add(Screen::width());
    key.Add(Screen::height());
    Camera* camera = canvas.eventCamera();
    key.Add(static_cast<const void*>(camera));
    if (camera) {
        key.Add(camera->viewMatrix());
        key.Add(camera->projectionMatrix());
        key.Add(camera->pixelRect());
    }
    // Which graphics, in which order and under which clips.
    for (const DrawItem& item : items) {
        key.Add(static_cast<const void*>(item.graphic.Get()));
        key.Add(item.clip.has_value());
        if (item.clip) key.Add(*item.clip);
    }
}

bool UiPhase::DrawsAsBefore(Graphic& g, const DrawContext& context) {
    key_.Clear();
    g.WriteDrawKey(key_, context);
    if (key_.Matches(g.drawnFrom())) return true;
    g.drawnFrom().Swap(key_);
    return false;
}

void UiPhase::Emit(Canvas& canvas, const std::vector<DrawItem>& items) {
    UiDrawList& list = canvas.drawList();
    list.sortingOrder = canvas.sortingOrder;
    list.camera = canvas.eventCamera();
    // Most frames change nothing a canvas draws: then last frame's list still holds. When
    // something did change, only the graphics that changed draw afresh; the others add
    // the quads they drew before.
    WriteCanvasKey(canvas, items, key_);
    const bool sameCanvas = list.version() == canvas.drawnVersion() && key_.Matches(canvas.drawnFrom());
    if (!sameCanvas) canvas.drawnFrom().Swap(key_);
    DrawContext context{&canvas, 1.0f};
    redraw_.assign(items.size(), 1);
    bool anyRedraw = false;
    for (size_t i = 0; i < items.size(); ++i) {
        Graphic* g = items[i].graphic.Get();
        if (!g) continue;
        context.groupAlpha = items[i].alpha;
        context.localToWorld = g->transform()->localToWorldMatrix();
        redraw_[i] = !DrawsAsBefore(*g, context) || !sameCanvas;
        anyRedraw = anyRedraw || redraw_[i];
    }
    if (sameCanvas && !anyRedraw) return;
    list.Clear();
    std::optional<Rect> clip;
    for (size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        Graphic* g = item.graphic.Get();
        if (!g) continue;
        if (item.clip != clip) {
            if (clip) list.PopClipRect();
            clip = item.clip;
            if (clip) list.PushClipRect({clip->min.x, clip->min.y, clip->width(), clip->height()});
        }
        if (!redraw_[i]) {
            list.AddRecorded(g->drawnQuads());
            continue;
        }
        context.groupAlpha = item.alpha;
        context.localToWorld = g->transform()->localToWorldMatrix();
        list.RecordInto(&g->drawnQuads());
        g->Emit(list, context);
        list.RecordInto(nullptr);
    }
    if (clip) list.PopClipRect();
    canvas.SetDrawnVersion(list.version());
}

}  // namespace engine::ui

namespace engine::ui {

// ---- the input module ---------------------------------------------------------------------

namespace {

InputBackend* InstalledBackend() {
    FrameServices* services = FrameServices::Current();
    return services && services->input ? services->input->asBackend() : nullptr;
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
    return PointerSample::Phase::Canceled;
}

}  // namespace

void UiPhase::ConnectInput() {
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
    for (const TextInputEvent& e : backend->textEvents())
        if (e.kind == TextInputEvent::Kind::Commit) out.push_back(e.text);
    return out;
}

}  // namespace engine::ui
