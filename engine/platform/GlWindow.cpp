#include "engine/platform/GlWindow.h"

#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"

#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#else
#include <dlfcn.h>
#include <link.h>
#endif

#include <cstring>

namespace engine {

namespace {
void RequestEsContext() {
    // Ask SDL for an ES context through EGL on every driver, so the GLES library we link
    // is the one serving the context.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Drawing goes into our own frame buffer, so the window needs no depth of its own.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}
#ifdef __EMSCRIPTEN__
// The browser's WebGL is the driver.
void KeepDriverLoaded() {}

// The canvas takes the page's whole size (CSS pixels; SDL scales the drawing buffer by the
// device's pixel ratio), followed when the page turns or resizes.
void FitToPage(SDL_Window* window) {
    const int width = EM_ASM_INT({ return window.innerWidth; });
    const int height = EM_ASM_INT({ return window.innerHeight; });
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    if (width > 0 && height > 0 && (width != w || height != h))
        SDL_SetWindowSize(window, width, height);
}
#else
int PinDriver(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name && std::strstr(info->dlpi_name, "_dri.so"))
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

/// Keeps the GL driver (Mesa's *_dri.so) loaded after the last context closes: reopening
/// is cheaper, and leak reports about the driver's own allocations can name it.
void KeepDriverLoaded() {
    dl_iterate_phdr(PinDriver, nullptr);
}
#endif
}  // namespace

std::unique_ptr<GlWindow> GlWindow::Open(const WindowSettings& settings) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("GL window: SDL video is unavailable ({}); drawing nothing", SDL_GetError());
        return nullptr;
    }
    RequestEsContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    std::unique_ptr<GlWindow> window(new GlWindow());
    const std::string title = settings.title.empty() ? AppIdentity::Current().name : settings.title;
    window->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (!window->window_) {
        Log::Error("GL window: cannot open a {}x{} window on the '{}' video driver ({})",
                   settings.width, settings.height,
                   SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none",
                   SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    window->context_ = SDL_GL_CreateContext(window->window_);
    if (!window->context_) {
        Log::Error("GL window: no OpenGL ES 3.0 context on the '{}' video driver ({})",
                   SDL_GetCurrentVideoDriver(), SDL_GetError());
        return nullptr;  // the destructor closes the window
    }
    SDL_GL_MakeCurrent(window->window_, window->context_);
    KeepDriverLoaded();
    SDL_GL_SetSwapInterval(settings.vsync && settings.visible ? 1 : 0);
    window->visible_ = settings.visible;
#ifdef __EMSCRIPTEN__
    FitToPage(window->window_);
#endif
    return window;
}

std::optional<glm::ivec2> GlWindow::HostSize() {
#ifdef __EMSCRIPTEN__
    const int width = EM_ASM_INT({
        const box = Module.canvas.getBoundingClientRect();
        return Math.round(box.width * (window.devicePixelRatio || 1));
    });
    const int height = EM_ASM_INT({
        const box = Module.canvas.getBoundingClientRect();
        return Math.round(box.height * (window.devicePixelRatio || 1));
    });
    if (width > 0 && height > 0) return glm::ivec2{width, height};
#endif
    return std::nullopt;
}

GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::drawableSize() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {w, h};
}

void GlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
#ifdef __EMSCRIPTEN__
    FitToPage(window_);
#endif
}

}  // namespace engine
