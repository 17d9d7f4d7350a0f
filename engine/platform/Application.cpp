#include "engine/platform/Application.h"

#include "engine/core/AppIdentity.h"
#include "engine/core/Log.h"
#include "engine/platform/ApplicationHost.h"
#include "engine/platform/WebUrl.h"

#include <cstdlib>

#include <SDL.h>

#ifdef __ANDROID__
#include "engine/platform/SdlVibrator.h"
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

#ifdef __ANDROID__
namespace {
// Built on first use, then shared, so the vibrator InitVibration opens is the one Vibrate drives.
SdlVibrator& Vibrator() {
    static SdlVibrator vibrator;
    return vibrator;
}
}  // namespace

void DeviceServices::InitVibration() {
    if (!Vibrator().Open()) Log::Info("device: no vibrator");
}

void DeviceServices::Vibrate(int milliseconds) {
    if (!Vibrator().Vibrate(milliseconds))
        Log::Debug("device: vibrate {} ms (no vibrator)", milliseconds);
}

#elif defined(__EMSCRIPTEN__)
// In a browser: the page's vibration call where the phone has one, a URL in a new tab.
void DeviceServices::InitVibration() {
    Log::Debug("device: vibration ready");
}

void DeviceServices::Vibrate(int milliseconds) {
    // Browsers refuse (and complain in the console) before the player's first gesture.
    EM_ASM(
        {
            const touched = !navigator.userActivation || navigator.userActivation.hasBeenActive;
            if (navigator.vibrate && touched) navigator.vibrate($0);
        },
        milliseconds);
}

void DeviceServices::OpenURL(const std::string& url) {
    EM_ASM({ window.open(UTF8ToString($0), '_blank', 'noopener'); }, url.c_str());
}
#else
// Desktops have no vibrator.
void DeviceServices::InitVibration() {
    Log::Debug("device: vibration ready");
}

void DeviceServices::Vibrate(int milliseconds) {
    Log::Debug("device: vibrate {} ms", milliseconds);
}

#endif

#ifndef __EMSCRIPTEN__
// The system's browser, on a phone and on the desktop alike (Application::OpenURL has
// checked the address). The address itself is not logged: it may carry a player's query.
void DeviceServices::OpenURL(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("device: cannot open the page in a browser: {}", SDL_GetError());
}
#endif

std::filesystem::path Application::persistentDataPath() {
    return ApplicationHost::Current().dataDir();
}

std::string Application::version() {
    return AppIdentity::Current().version;
}

bool Application::isMobilePlatform() {
#ifdef __ANDROID__
    return true;
#else
    return false;
#endif
}

void Application::Quit() {
    ApplicationHost::Current().RequestQuit();
}

void Application::NotifyPause(bool paused) {
    ApplicationHost::Current().NotifyPause(paused);
}

int Application::targetFrameRate() {
    return ApplicationHost::Current().targetFrameRate();
}

void Application::SetTargetFrameRate(int fps) {
    ApplicationHost::Current().SetTargetFrameRate(fps);
}

void Application::InitVibration() {
    device().InitVibration();
}

void Application::Vibrate(int milliseconds) {
    device().Vibrate(milliseconds);
}

void Application::OpenURL(const std::string& url) {
    // Checked before the device is asked for, so no DeviceServices, recording ones included, ever
    // sees a refused address. The log line leaves the address out.
    if (!WebUrl::IsWebUrl(url)) {
        Log::Warning("device: refused to open a non-web address");
        return;
    }
    device().OpenURL(url);
}

DeviceServices& Application::device() {
    return ApplicationHost::Current().device();
}

std::filesystem::path Application::DefaultDataPath() {
    return DefaultDataPath(AppIdentity::Current().name);
}

std::filesystem::path Application::DefaultDataPath(const std::string& appName) {
#ifdef __ANDROID__
    // The app's private files folder (/data/data/<package>/files), kept until uninstall.
    if (const char* internal = SDL_AndroidGetInternalStoragePath(); internal && *internal)
        return std::filesystem::path(internal);
#endif
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        return std::filesystem::path(xdg) / appName;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / appName;
    return std::filesystem::current_path() / "data";
}

std::filesystem::path Application::DefaultCachePath() {
#ifdef __ANDROID__
    // Beside the files folder: /data/data/<package>/cache, the app's own cache folder.
    if (const char* internal = SDL_AndroidGetInternalStoragePath(); internal && *internal)
        return std::filesystem::path(internal).parent_path() / "cache";
#endif
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / AppIdentity::Current().name;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / AppIdentity::Current().name;
    return DefaultDataPath() / "cache";
}

}  // namespace engine
