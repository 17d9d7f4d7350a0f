#pragma once
// GlWindow: an SDL window with an OpenGL ES 3.0 context made current. On SDL's offscreen
// video driver (SDL_VIDEODRIVER=offscreen) the window is invisible and needs no display;
// Mesa still gives a real context, so headless runs draw real pixels.

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title;  ///< empty: the app's name (AppIdentity)
    int width = 540;
    int height = 960;
    bool resizable = true;
    bool visible = true;  ///< false for headless runs and tests
    bool vsync = true;
};

class GlWindow {
  public:
    /// Null (with one log line saying why) when SDL video or an ES 3.0 context is missing.
    static std::unique_ptr<GlWindow> Open(const WindowSettings& settings);
    /// The size in pixels that the host gives every window, where the app cannot choose
    /// one (a browser page's canvas: its CSS size at the device's pixel ratio); none where
    /// the window takes the size asked for.
    static std::optional<glm::ivec2> HostSize();
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    /// Size of the window's back buffer in pixels.
    glm::ivec2 drawableSize() const;
    void Swap();
    bool visible() const { return visible_; }
    SDL_Window* sdlWindow() const { return window_; }

  private:
    GlWindow() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool visible_ = false;
};

}  // namespace engine
