#include "engine/input/Input.h"

#include "engine/core/Log.h"
#include "engine/core/Systems.h"

namespace engine {

InputBackend* Input::Backend() {
    return FrameServices::Installed<InputBackend>();
}

int Input::TouchCount() {
    InputBackend* backend = Backend();
    return backend ? static_cast<int>(backend->touches().size()) : 0;
}

// Returns a copy, so the caller's touch survives the next EndPoll, which replaces the list.
Touch Input::GetTouch(int index) {
    InputBackend* backend = Backend();
    if (!backend || index < 0 || index >= static_cast<int>(backend->touches().size())) {
        Log::Error("Input::GetTouch({}): there are {} touches this frame", index, TouchCount());
        return {};
    }
    return backend->touches()[static_cast<size_t>(index)];
}

namespace {
// With no touch in the list the test is not run, so a hovering pointer counts as no button.
bool PrimaryIn(InputBackend* backend, int button, auto&& test) {
    return button == 0 && backend && !backend->touches().empty() &&
           test(backend->touches().front());
}
}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return PrimaryIn(Backend(), button,
                     [](const Touch& t) { return t.phase == TouchPhase::Began; });
}

bool Input::GetMouseButtonUp(int button) {
    return PrimaryIn(Backend(), button, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
}

// Already true in the frame of the press, and false in the frame where GetMouseButtonUp is true.
bool Input::GetMouseButton(int button) {
    return PrimaryIn(Backend(), button, [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
}

glm::vec2 Input::mousePosition() {
    InputBackend* backend = Backend();
    return backend ? backend->pointerPosition() : glm::vec2(0.0f);
}

bool Input::IsPointerOverUI(int pointerId) {
    InputBackend* backend = Backend();
    return backend && backend->IsPointerOverUI(pointerId);
}

// The test is stored in the backend, so a backend installed later needs it set again.
void Input::SetPointerOverUiTest(PointerOverUiTest test) {
    InputBackend* backend = Backend();
    if (!backend) {
        Log::Error("Input::SetPointerOverUiTest: no input backend is installed; install it first");
        return;
    }
    backend->SetPointerOverUiTest(std::move(test));
}

// The result refers to the backend's own list, which BeginPoll clears; copy what must outlast the
// frame.
const std::vector<TextInputEvent>& Input::textEvents() {
    static const std::vector<TextInputEvent> none;
    InputBackend* backend = Backend();
    return backend ? backend->textEvents() : none;
}

}  // namespace engine
