#pragma once
// ApplicationHost: what Application, Prefs and Screen ask of the running app (its data
// directory, quitting, pausing, frame rate, device, preference store, screen size and its
// default multisampling). The engine
// implements it and installs itself while it lives, so platform code never reaches up.

#include <filesystem>

namespace engine {

class DeviceServices;
class PrefsStore;

class ApplicationHost {
  public:
    virtual ~ApplicationHost() = default;

    virtual const std::filesystem::path& dataDir() const = 0;
    virtual void RequestQuit() = 0;
    /// Queues a pause (true) or resume (false) for the start of the next frame.
    virtual void NotifyPause(bool paused) = 0;
    virtual int targetFrameRate() const = 0;
    virtual void SetTargetFrameRate(int fps) = 0;
    virtual DeviceServices& device() = 0;
    virtual PrefsStore& prefs() = 0;
    virtual int screenWidth() const = 0;
    virtual int screenHeight() const = 0;
    virtual void SetScreenSize(int width, int height) = 0;
    /// The screen's samples per pixel when the player has stored none (the app's choice).
    virtual int defaultMultisampling() const = 0;

    /// The running app; asserts that one is installed.
    static ApplicationHost& Current();
    static bool HasCurrent() { return current_ != nullptr; }
    /// The engine, when it starts (itself) and stops (null).
    static void Install(ApplicationHost* host) { current_ = host; }

  private:
    static inline ApplicationHost* current_ = nullptr;
};

}  // namespace engine
