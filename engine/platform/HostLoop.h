#pragma once
// HostLoop: who drives the frames. On desktops and headless the program's own loop calls
// the frame; in a browser the page does (one call per animation frame), and a long run of
// frames that the program drives itself (the bot, a drop replay) hands the page its turn
// now and then, so the page stays alive and prints as it goes.

#include <functional>

namespace engine::HostLoop {

/// What the host needs to run a frame and to save when the page goes away.
struct Callbacks {
    /// One frame; false when the loop is to end.
    std::function<bool()> frame;
    /// After the loop ends (desktop: before Run returns; browser: from the host's callback).
    std::function<void()> finished;
};

/// Desktop: runs frames until one answers false, then `finished`. Browser: hands the frames
/// to the page and returns only when they are done (never, for the player's game).
void Run(Callbacks callbacks);
/// True where the host calls the frames (the browser), so a program loop must not block.
bool HostDrivesFrames();
/// Called at the end of every frame: work without a thread runs here, and in the browser a
/// loop the program drives gives the page its turn when a page frame's time has passed.
void FrameDone();

}  // namespace engine::HostLoop
