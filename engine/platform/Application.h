#pragma once
// Application services: the persistent data directory, version text, quit, target frame
// rate, opening a URL and vibrating the device. The device calls go through
// DeviceServices so that desktop runs log them and tests can observe them.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class DeviceServices {
  public:
    virtual ~DeviceServices() = default;
    /// Prepares the vibrator (some devices need it before the first Vibrate).
    virtual void InitVibration();
    virtual void Vibrate(int milliseconds);
    virtual void OpenURL(const std::string& url);
};

/// Remembers every call instead of acting; the test harness installs it.
class RecordingDeviceServices final : public DeviceServices {
  public:
    void InitVibration() override { vibrationInitialised = true; }
    void Vibrate(int milliseconds) override { vibrations.push_back(milliseconds); }
    bool vibrationInitialised = false;
    void OpenURL(const std::string& url) override { openedUrls.push_back(url); }
    std::vector<int> vibrations;
    std::vector<std::string> openedUrls;
};

class Application {
  public:
    static std::filesystem::path persistentDataPath();
    /// The app's version (AppIdentity).
    static std::string version();
    /// True on phones (and tablets): what an app may weigh its defaults by.
    static bool isMobilePlatform();
    static void Quit();
    /// What the platform reports when something else takes the screen (or gives it back):
    /// OnApplicationPause runs at the start of the next frame, and game time stops meanwhile.
    static void NotifyPause(bool paused);
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static void InitVibration();
    static void Vibrate(int milliseconds);
    /// Opens a web page; anything but an http(s) address (WebUrl) is refused with a warning.
    static void OpenURL(const std::string& url);
    static DeviceServices& device();

    /// On Android the app's internal storage; elsewhere $XDG_DATA_HOME/<app>, else
    /// ~/.local/share/<app>, else ./data, for the app's name (AppIdentity).
    static std::filesystem::path DefaultDataPath(const std::string& appName);
    /// The same for the app that declared itself.
    static std::filesystem::path DefaultDataPath();
    /// Where files that can be made again (the art cache) go, apart from the saves: on
    /// Android the app's cache folder, which the system may empty when storage runs low;
    /// elsewhere $XDG_CACHE_HOME/<app> (when absolute), else ~/.cache/<app>, else
    /// the data directory's "cache".
    static std::filesystem::path DefaultCachePath();
};

}  // namespace engine
