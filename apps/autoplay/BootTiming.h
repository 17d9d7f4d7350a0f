#pragma once
// How long the game takes to become usable: from process start to the first frame where
// the main panel's start button would take a tap (shown, interactable, topmost under its
// centre). `beadmerge --headless --time-boot` prints it.

#include <chrono>
#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace autoplay {

struct BootTiming {
    int64_t frame = -1;  ///< frames stepped after the boot scene until it took a tap; -1 never
    double milliseconds = 0.0;
};

/// True when a tap on the start button's centre would reach it now.
bool StartButtonTakesATap();

/// Steps frames (at most `maxFrames`) until the start button takes a tap.
BootTiming TimeBoot(engine::Engine& engine, std::chrono::steady_clock::time_point processStart,
                    int maxFrames = 600);

std::string FormatBootLine(const BootTiming& timing);

}  // namespace autoplay
