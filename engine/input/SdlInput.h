#pragma once
// SdlInput: the app's input backend. Polls SDL's event queue each frame: the left mouse
// button and touch fingers become touches (window pixels mapped to screen pixels through
// the letterbox), SDL_QUIT asks the engine to quit, the app going to the background or
// coming back (and a window minimised or restored) becomes a pause notification, and
// typed text is kept for the frame.
//
// Install it once a window exists: engine.Install(std::make_unique<engine::SdlInput>());

#include "engine/input/InputBackend.h"

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class SdlInput final : public InputBackend {
  public:
    /// `windowSize` overrides the size of the window events come from (for tests, where
    /// there is no window); otherwise SDL is asked.
    explicit SdlInput(std::optional<glm::vec2> windowSize = std::nullopt);
    ~SdlInput() override;
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void Poll(PlatformEvents& events) override;

  private:
    void Handle(const SDL_Event& event, PlatformEvents& events);
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event, PlatformEvents& events);
    /// What the platform's stand-in for a focused text field typed (TextEntry).
    void TakeTextEntry();
    glm::vec2 WindowSize(uint32_t windowId) const;
    glm::vec2 ToScreen(glm::vec2 windowPixel, uint32_t windowId) const;
    /// Small ids for SDL's finger ids: the lowest free one, so the first finger is 0.
    int FingerSlot(SDL_FingerID id, bool pressing);

    std::optional<glm::vec2> windowSize_;
    bool ownsEvents_ = false;
    std::vector<SDL_FingerID> slots_;  ///< index = our finger id
    std::vector<bool> slotUsed_;
};

}  // namespace engine
