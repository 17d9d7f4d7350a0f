#pragma once
// AppIdentity: who the running program is. The app states it once, first thing (its
// EngineSettings carry it, and the Engine declares it again when it starts); the engine
// takes from it every name it shows or stores: the data folder, the window title, the log's
// name, temporary files' prefix, the environment variables it reads, the version text.
// Until an app declares itself a neutral identity serves, so engine tools and tests need none.
//
//   engine::AppIdentity::Declare({.name = "mygame", .version = "1.2.0", .environmentPrefix =
//   "MYGAME_"}); engine::AppIdentity::Current().Environment("WORKERS");  // reads $MYGAME_WORKERS

#include <string>
#include <string_view>

namespace engine {

struct AppIdentity {
    /// A plain file name: the data folder, window title, log name, temporary-file prefix.
    std::string name = "app";
    std::string version = "0.0.0";
    /// Put before the engine's environment variables' names (FONT, WORKERS).
    std::string environmentPrefix = "APP_";

    /// The environment variable prefix + `key`, or null when it is unset.
    const char* Environment(std::string_view key) const;

    /// A copy: workers read it while the app may declare it.
    static AppIdentity Current();
    static void Declare(AppIdentity identity);
};

}  // namespace engine
