#include "engine/input/SdlInput.h"

#include "engine/core/Log.h"
#include "engine/platform/Letterbox.h"
#include "engine/platform/Screen.h"
#include "engine/platform/TextEntry.h"

namespace engine {

SdlInput::SdlInput(std::optional<glm::vec2> windowSize) : windowSize_(windowSize) {
    // Fingers are handled as fingers; SDL's mouse copies of them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // On failure ownsEvents_ stays false: Poll then reads no events, and the destructor does not
    // give back a subsystem it never got. SDL counts the users of a subsystem, so each successful
    // init needs exactly one quit.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        Log::Error("SdlInput: SDL events unavailable: {}", SDL_GetError());
        return;
    }
    ownsEvents_ = true;
}

SdlInput::~SdlInput() {
    if (ownsEvents_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

void SdlInput::Poll(PlatformEvents& events) {
    BeginPoll();
    SDL_Event event;
    while (ownsEvents_ && SDL_PollEvent(&event)) Handle(event, events);
    TakeTextEntry();
    EndPoll();
}

void SdlInput::TakeTextEntry() {
    // The focused field's stand-in (a browser's input element) types as the keyboard does;
    // the control characters are the UI's own for erase, submit and end of editing.
    for (TextEntry::Event& e : TextEntry::TakeEvents()) {
        switch (e.kind) {
            case TextEntry::Event::Kind::Text:
                FeedText({TextInputEvent::Kind::Commit, std::move(e.text), 0, 0});
                break;
            case TextEntry::Event::Kind::Backspace:
                FeedText({TextInputEvent::Kind::Commit, "\b", 0, 0});
                break;
            case TextEntry::Event::Kind::Enter:
                FeedText({TextInputEvent::Kind::Commit, "\n", 0, 0});
                break;
            case TextEntry::Event::Kind::Dismissed:
                FeedText({TextInputEvent::Kind::Commit, "\x1b", 0, 0});
                break;
        }
    }
}

void SdlInput::Handle(const SDL_Event& event, PlatformEvents& events) {
    switch (event.type) {
        case SDL_QUIT:
            events.quitRequested = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            // Several of these can arrive in one poll. The last one decides `paused`, while
            // pauseChanged stays set.
            events.pauseChanged = true;
            events.paused = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            events.pauseChanged = true;
            events.paused = false;
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window, events);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            HandleMouse(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            HandleFinger(event);
            break;
        case SDL_TEXTINPUT:
            FeedText({TextInputEvent::Kind::Commit, event.text.text, 0, 0});
            break;
        case SDL_TEXTEDITING:
            FeedText({TextInputEvent::Kind::Composition, event.edit.text, event.edit.start,
                      event.edit.length});
            break;
        default:
            break;
    }
}

void SdlInput::HandleWindow(const SDL_WindowEvent& event, PlatformEvents& events) {
    if (event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_RESTORED) {
        events.pauseChanged = true;
        events.paused = event.event == SDL_WINDOWEVENT_MINIMIZED;
    }
}

void SdlInput::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.which == SDL_TOUCH_MOUSEID) return;
        glm::vec2 p = ToScreen({event.motion.x, event.motion.y}, event.motion.windowID);
        // With the button up, motion only moves the hover position; once finger 0 is down the same
        // motion is a drag.
        if (IsFingerDown(0))
            FeedFinger({FingerAction::Move, 0, p});
        else
            SetHoverPosition(p);
        return;
    }
    if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
    glm::vec2 p = ToScreen({event.button.x, event.button.y}, event.button.windowID);
    FingerAction action =
        event.type == SDL_MOUSEBUTTONDOWN ? FingerAction::Press : FingerAction::Release;
    FeedFinger({action, 0, p});
}

void SdlInput::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& f = event.tfinger;
    glm::vec2 window = WindowSize(f.windowID);
    // SDL gives finger positions as fractions of the window, so they are scaled to window pixels
    // first: 0.5 in a window 800 wide is pixel 400.
    glm::vec2 p = ToScreen({f.x * window.x, f.y * window.y}, f.windowID);
    const bool pressing = event.type == SDL_FINGERDOWN;
    int slot = FingerSlot(f.fingerId, pressing);
    // Only a press may claim a slot, so a motion or lift of a finger whose press was not seen ends
    // here.
    if (slot < 0) return;
    if (event.type == SDL_FINGERMOTION) {
        FeedFinger({FingerAction::Move, slot, p});
        return;
    }
    FeedFinger({pressing ? FingerAction::Press : FingerAction::Release, slot, p});
    if (!pressing) slotUsed_[static_cast<size_t>(slot)] = false;
}

// Looks for the id among the slots in use, then lets a press take the lowest free one. With A in
// slot 0 and B in slot 1, A lifts and C lands: C gets 0 and B keeps 1. The vectors never shrink;
// they grow to the most fingers held at once.
int SdlInput::FingerSlot(SDL_FingerID id, bool pressing) {
    for (size_t i = 0; i < slots_.size(); ++i)
        if (slotUsed_[i] && slots_[i] == id) return static_cast<int>(i);
    if (!pressing) return -1;
    for (size_t i = 0; i < slots_.size(); ++i) {
        if (slotUsed_[i]) continue;
        slots_[i] = id;
        slotUsed_[i] = true;
        return static_cast<int>(i);
    }
    slots_.push_back(id);
    slotUsed_.push_back(true);
    return static_cast<int>(slots_.size() - 1);
}

glm::vec2 SdlInput::WindowSize(uint32_t windowId) const {
    if (windowSize_) return *windowSize_;
    int w = 0, h = 0;
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &w, &h);
    // Without a usable window size the window counts as being as large as the logical screen.
    if (w <= 0 || h <= 0)
        return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    return {static_cast<float>(w), static_cast<float>(h)};
}

glm::vec2 SdlInput::ToScreen(glm::vec2 windowPixel, uint32_t windowId) const {
    const glm::vec2 logical{static_cast<float>(Screen::width()),
                            static_cast<float>(Screen::height())};
    return Letterbox::Fit(WindowSize(windowId), logical).WindowToScreen(windowPixel, logical);
}

}  // namespace engine
