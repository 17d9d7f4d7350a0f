// Harness helpers that drive and read the UI.

#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <optional>

namespace engine::testing {

namespace {

/// The on-screen centre of the UI object at `path`, or nothing (with a log line).
std::optional<glm::vec2> CentreOf(Harness& h, std::string_view path, const char* what) {
    // Reads the layout as it stands now, without running a frame, so a gesture aims at where the
    // object is before its first frame.
    GameObject* go = h.Find(path);
    if (!go) {
        Log::Error("Harness::{}: no object at '{}'", what, path);
        return std::nullopt;
    }
    auto* rect = dynamic_cast<ui::RectTransform*>(go->transform());
    // A plain transform fails the cast, and a rectangle outside a canvas has no place on screen to
    // touch.
    if (!rect || !rect->canvas()) {
        Log::Error("Harness::{}: '{}' is not a UI rectangle on a canvas", what, path);
        return std::nullopt;
    }
    return rect->ScreenRect().center();
}

}  // namespace

bool Harness::Tap(std::string_view path) {
    auto at = CentreOf(*this, path, "Tap");
    if (!at) return false;
    input().Tap(*at);
    // The simulator only holds the touch for coming frames; without running some here, the caller
    // would check the UI before it had seen the tap.
    RunFrames(2);
    return true;
}

bool Harness::PressAndHold(std::string_view path, float seconds) {
    auto at = CentreOf(*this, path, "PressAndHold");
    if (!at) return false;
    input().Press(*at);
    // Runs at least one frame even for zero seconds, so the press is seen before the release. The
    // frame after the release lets the UI react to it.
    RunFor(seconds);
    input().Release();
    RunFrames(1);
    return true;
}

bool Harness::Drag(std::string_view path, glm::vec2 delta, int frames) {
    auto at = CentreOf(*this, path, "Drag");
    if (!at) return false;
    // The end point is the centre plus delta, in screen units. The two frames beyond the drag's
    // own, 12 in all for the default 10, leave time for its end to be handled.
    input().Drag(*at, *at + delta, frames);
    RunFrames(frames + 2);
    return true;
}

std::string Harness::TextOf(std::string_view path) {
    GameObject* go = Find(path);
    if (!go) return {};
    // A text on the object itself wins over one below it. A missing object also gives an empty
    // string, with no log line, so use Find to tell the two apart.
    ui::Text* text = go->GetComponent<ui::Text>();
    if (!text) text = go->GetComponentInChildren<ui::Text>(true);
    return text ? text->text() : std::string{};
}

// Checks run from cheap to costly and stop at the first failure. Being covered by another object
// is not considered.
bool Harness::IsVisible(std::string_view path) {
    GameObject* go = Find(path);
    if (!go || !go->activeInHierarchy()) return false;
    auto* rect = dynamic_cast<ui::RectTransform*>(go->transform());
    ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!canvas || !canvas->isActiveAndEnabled()) return false;
    if (ui::CanvasGroup::EffectOn(go).alpha <= 0.0f) return false;
    // An object without a graphic, such as a plain container, skips this test and is judged by its
    // rectangle alone.
    if (const ui::Graphic* g = go->GetComponent<ui::Graphic>();
        g && (!g->enabled() || g->DrawColor(1.0f).a <= 0.0f))
        return false;
    const ui::Rect onScreen = rect->ScreenRect();
    const ui::Rect screen{glm::vec2(0.0f), glm::vec2(Screen::width(), Screen::height())};
    const ui::Rect shown = onScreen.Intersect(screen);
    // One visible sliver is enough, but a rectangle that merely touches the screen's edge has no
    // width or height left and does not count.
    return shown.width() > 0.0f && shown.height() > 0.0f;
}

}  // namespace engine::testing
