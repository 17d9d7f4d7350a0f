#pragma once
// The app's command line: one table of flags drives parsing, --help and the man page.

#include "apps/cli/CommandLine.h"
#include "engine/core/Log.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    int64_t frames = -1;
    std::optional<std::filesystem::path> dataDir;
    /// Where the art cache goes (default: the user's cache folder).
    std::optional<std::filesystem::path> cacheDir;
    /// Where screenshots go when the run asks for them; none are written without it.
    std::optional<std::filesystem::path> screenshotsDir;
    int windowWidth = 540;
    int windowHeight = 960;
    /// Multisampling of the frame buffers (1 for none); unset keeps the device's default.
    std::optional<int> msaa;  ///< this run's samples per pixel, over the stored setting
    /// Unset: the run seeds its random state from the clock.
    std::optional<uint32_t> seed;
    /// Headless bot play: whole games through the simulated finger.
    bool autoplay = false;
    int games = 1;
    /// Headless replay of "frame x kind" drops.
    std::optional<std::filesystem::path> replayDrops;
    /// With --autoplay: each game's drops written to <dir>/game-<n>.txt, replayable.
    std::optional<std::filesystem::path> recordDrops;
    /// Headless: prints how long the menu took to take a tap, then ends.
    bool timeBoot = false;
    /// Prints draw calls, triangles and UI vertices per frame drawn.
    bool stats = false;
    /// The action sandbox instead of the game.
    bool sandbox = false;
    /// From --log-level, over BEADMERGE_LOG_LEVEL; unset keeps the environment's or info.
    std::optional<engine::LogLevel> logLevel;
    cli::AboutRequest about;  ///< --help, --version, --man
};

/// Parses argv[1..]; on a bad flag returns nullopt and sets `error`.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);

/// The app's description, flags, environment and files, for --help and the man page.
cli::Manual AppManual();

/// "debug", "info", "warning" or "error"; nullopt for anything else.
std::optional<engine::LogLevel> ParseLogLevel(const std::string& text);
/// The environment variable that sets the log level (the flag wins over it).
extern const char* const kLogLevelVariable;
