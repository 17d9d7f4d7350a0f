#include "AppOptions.h"

#include "engine/render/Multisampling.h"

#include <charconv>

const char* const kUsage =
    "usage: beadmerge [--headless] [--frames N] [--data DIR] [--cache DIR] [--seed S]\n"
    "                 [--screenshots DIR]\n"
    "                 [--window WIDTHxHEIGHT] [--autoplay [--games N] [--record-drops DIR]]\n"
    "                 [--replay-drops FILE] [--time-boot] [--stats] [--msaa N] [--sandbox] "
    "[--help]";

namespace {
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}
}  // namespace

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args,
                                          std::string& error) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, o.frames) || o.frames < 0) {
                error = "--frames needs a whole number of frames, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--data") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            o.dataDir = *v;
        } else if (a == "--cache") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            o.cacheDir = *v;
        } else if (a == "--screenshots") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            o.screenshotsDir = *v;
        } else if (a == "--window") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            size_t x = v->find('x');
            if (x == std::string::npos || !ParseNumber(v->substr(0, x), o.windowWidth) ||
                !ParseNumber(v->substr(x + 1), o.windowHeight) || o.windowWidth <= 0 ||
                o.windowHeight <= 0) {
                error = "--window needs a size like 540x960, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--msaa") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            int samples = 0;
            if (!ParseNumber(*v, samples) ||
                (samples != 1 && !engine::Multisampling::Valid(samples))) {
                error = "--msaa needs 0, 1, 2, 4 or 8 samples, not '" + *v + "'";
                return std::nullopt;
            }
            o.msaa = samples;
        } else if (a == "--time-boot") {
            o.timeBoot = true;
        } else if (a == "--stats") {
            o.stats = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
        } else if (a == "--sandbox") {
            o.sandbox = true;
        } else if (a == "--games") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!ParseNumber(*v, o.games) || o.games < 1) {
                error = "--games needs a whole number above 0, not '" + *v + "'";
                return std::nullopt;
            }
        } else if (a == "--replay-drops") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            o.replayDrops = *v;
        } else if (a == "--record-drops") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            o.recordDrops = *v;
        } else if (a == "--seed") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            uint32_t seed = 0;
            if (!ParseNumber(*v, seed)) {
                error = "--seed needs a whole number, not '" + *v + "'";
                return std::nullopt;
            }
            o.seed = seed;
        } else {
            error = "unknown flag '" + a + "'";
            return std::nullopt;
        }
    }
    if ((o.autoplay || o.replayDrops) && !o.headless) {
        error = "--autoplay and --replay-drops run headless: add --headless";
        return std::nullopt;
    }
    if (o.timeBoot && (!o.headless || o.autoplay || o.replayDrops)) {
        error =
            "--time-boot runs headless on its own: add --headless, drop --autoplay and "
            "--replay-drops";
        return std::nullopt;
    }
    if (o.recordDrops && !o.autoplay) {
        error = "--record-drops records the bot's games: add --autoplay";
        return std::nullopt;
    }
    if (o.autoplay && o.replayDrops) {
        error = "--autoplay and --replay-drops cannot be combined";
        return std::nullopt;
    }
    if (o.sandbox && (o.autoplay || o.replayDrops)) {
        error = "--sandbox is its own scene: it takes no --autoplay or --replay-drops";
        return std::nullopt;
    }
    return o;
}
