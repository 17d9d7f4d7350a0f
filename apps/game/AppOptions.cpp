#include "AppOptions.h"

#include "engine/render/Multisampling.h"

#include <charconv>

const char* const kLogLevelVariable = "BEADMERGE_LOG_LEVEL";

namespace {

template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool SetWindow(AppOptions& o, const std::string& v) {
    const size_t x = v.find('x');
    return x != std::string::npos && ParseNumber(v.substr(0, x), o.windowWidth) &&
           ParseNumber(v.substr(x + 1), o.windowHeight) && o.windowWidth > 0 && o.windowHeight > 0;
}

bool SetMsaa(AppOptions& o, const std::string& v) {
    int samples = 0;
    if (!ParseNumber(v, samples) || (samples != 1 && !engine::Multisampling::Valid(samples)))
        return false;
    o.msaa = samples;
    return true;
}

bool SetLogLevel(AppOptions& o, const std::string& v) {
    o.logLevel = ParseLogLevel(v);
    return o.logLevel.has_value();
}

template <std::optional<std::filesystem::path> AppOptions::*field>
bool SetPath(AppOptions& o, const std::string& v) {
    o.*field = v;
    return !v.empty();
}

using AppFlag = cli::Flag<AppOptions>;

// The one list of the app's flags, in the order --help shows them.
const AppFlag kAppFlags[] = {
    {.name = "--headless",
     .help = "no window and no sound device; a virtual clock, one frame at a time",
     .apply = cli::Switch<AppOptions, &AppOptions::headless>},
    {.name = "--frames",
     .argument = "N",
     .needs = "a whole number of frames",
     .help = "end after N frames (default: when the window closes)",
     .apply = [](AppOptions& o,
                 const std::string& v) { return ParseNumber(v, o.frames) && o.frames >= 0; }},
    {.name = "--data",
     .argument = "DIR",
     .needs = "a directory",
     .help = "the data directory: saves, prefs, the board left open (default: see files)",
     .apply = SetPath<&AppOptions::dataDir>},
    {.name = "--cache",
     .argument = "DIR",
     .needs = "a directory",
     .help = "where the art cache goes (default: the user's cache folder, see files)",
     .apply = SetPath<&AppOptions::cacheDir>},
    {.name = "--seed",
     .argument = "S",
     .needs = "a whole number",
     .help = "seeds the random numbers: one seed plays one headless game (default: the clock)",
     .apply =
         [](AppOptions& o, const std::string& v) {
             uint32_t seed = 0;
             if (!ParseNumber(v, seed)) return false;
             o.seed = seed;
             return true;
         }},
    {.name = "--screenshots",
     .argument = "DIR",
     .needs = "a directory",
     .help = "writes PNGs of the screens passed to DIR",
     .apply = SetPath<&AppOptions::screenshotsDir>},
    {.name = "--window",
     .argument = "WIDTHxHEIGHT",
     .needs = "a size like 540x960",
     .help = "the window's size in pixels (default 540x960)",
     .apply = SetWindow},
    {.name = "--msaa",
     .argument = "N",
     .needs = "0, 1, 2, 4 or 8 samples",
     .help = "multisampling for this run, over the stored setting",
     .apply = SetMsaa},
    {.name = "--autoplay",
     .help = "with --headless: the bot plays whole games, one line of figures each",
     .apply = cli::Switch<AppOptions, &AppOptions::autoplay>},
    {.name = "--games",
     .argument = "N",
     .needs = "a whole number above 0",
     .help = "with --autoplay: how many games (default 1)",
     .apply = [](AppOptions& o,
                 const std::string& v) { return ParseNumber(v, o.games) && o.games >= 1; }},
    {.name = "--record-drops",
     .argument = "DIR",
     .needs = "a directory",
     .help = "with --autoplay: writes each game's drops as DIR/game-N.txt",
     .apply = SetPath<&AppOptions::recordDrops>},
    {.name = "--replay-drops",
     .argument = "FILE",
     .needs = "a file of drops",
     .help = "with --headless: replays \"frame x kind\" drops, then one line of figures",
     .apply = SetPath<&AppOptions::replayDrops>},
    {.name = "--time-boot",
     .help = "with --headless: prints how long the menu took to take a tap, then ends",
     .apply = cli::Switch<AppOptions, &AppOptions::timeBoot>},
    {.name = "--stats",
     .help = "prints draw calls, triangles, instances and UI vertices per frame drawn",
     .apply = cli::Switch<AppOptions, &AppOptions::stats>},
    {.name = "--sandbox",
     .help = "the action sandbox of the framework's template modules instead of the game",
     .apply = cli::Switch<AppOptions, &AppOptions::sandbox>},
    {.name = "--log-level",
     .argument = "LEVEL",
     .needs = "debug, info, warning or error",
     .help = "how much is logged: debug, info (the default), warning or error",
     .apply = SetLogLevel},
    cli::kManFlag<AppOptions>,
    cli::kVersionFlag<AppOptions>,
    cli::kHelpFlag<AppOptions>,
};

/// Flags that only make sense together; the first broken rule's message, or "".
std::string CombinationError(const AppOptions& o) {
    if ((o.autoplay || o.replayDrops) && !o.headless)
        return "--autoplay and --replay-drops run headless: add --headless";
    if (o.timeBoot && (!o.headless || o.autoplay || o.replayDrops))
        return "--time-boot runs headless on its own: add --headless, drop --autoplay and "
               "--replay-drops";
    if (o.recordDrops && !o.autoplay)
        return "--record-drops records the bot's games: add --autoplay";
    if (o.autoplay && o.replayDrops) return "--autoplay and --replay-drops cannot be combined";
    if (o.sandbox && (o.autoplay || o.replayDrops))
        return "--sandbox is its own scene: it takes no --autoplay or --replay-drops";
    return "";
}

}  // namespace

std::optional<engine::LogLevel> ParseLogLevel(const std::string& text) {
    if (text == "debug") return engine::LogLevel::Debug;
    if (text == "info") return engine::LogLevel::Info;
    if (text == "warning") return engine::LogLevel::Warning;
    if (text == "error") return engine::LogLevel::Error;
    return std::nullopt;
}

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args,
                                          std::string& error) {
    AppOptions o;
    if (!cli::ParseFlags<AppOptions>(kAppFlags, args, o, error)) return std::nullopt;
    if (o.about.any()) return o;  // these answer whatever else was asked
    error = CombinationError(o);
    if (!error.empty()) return std::nullopt;
    return o;
}

cli::Manual AppManual() {
    cli::Manual m;
    m.program = "beadmerge";
    m.version = BEADMERGE_APP_VERSION;
    m.section = 6;
    m.summary = "a drop-and-merge puzzle with gem beads";
    m.description = {
        "Drag a gem bead along the top of a walled container and let it fall; two beads of "
        "one kind that touch merge into the next of twelve kinds. Without flags it opens a "
        "540x960 window and the mouse is your finger.",
        "The bot (--autoplay) and the replay (--replay-drops) play on the data directory "
        "they are given: pass a temporary one (--data \"$(mktemp -d)\") to keep a player's "
        "save out of it. Exit status: 0 when the run went as asked, 1 when the game or the "
        "bot could not go on, 2 for a bad command line."};
    m.flags = cli::TextOf<AppOptions>(kAppFlags);
    m.environment = {
        {kLogLevelVariable, "the log level when --log-level is not given"},
        {"BEADMERGE_WORKERS",
         "threads that paint at boot (default: one fewer than the "
         "processors; 0: none)"},
        {"BEADMERGE_FONT", "a font file to use instead of the CJK font fontconfig finds"},
        {"BEADMERGE_CONTENT",
         "a content tree (its data/) for a program outside an installed "
         "prefix"},
        {"XDG_DATA_HOME", "where the default data directory lies (default ~/.local/share)"},
        {"SDL_VIDEODRIVER", "SDL's video driver; --headless sets offscreen unless given"},
        {"SDL_AUDIODRIVER", "SDL's audio driver; --headless sets dummy unless given"}};
    m.files = {
        {"$XDG_DATA_HOME/beadmerge", "the default data directory (~/.local/share/beadmerge)"},
        {"PREFIX/share/beadmerge/data", "the game's data, found from bin/ beside it"}};
    m.seeAlso = {"savetool(1)"};
    return m;
}
