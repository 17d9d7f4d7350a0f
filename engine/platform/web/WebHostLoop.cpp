// The browser drives the frames: one per animation frame (emscripten_set_main_loop). A
// loop the program drives itself (the bot, a replay) sleeps for a moment once a page
// frame's time has gone by (asyncify), so the page draws and prints meanwhile.
// Hiding the page is a pause and closing it a quit, each delivered at once by a frame run
// from the event (no animation frame comes to a hidden page), then the data directory is
// copied to IndexedDB.

#include "engine/platform/HostLoop.h"

#include "engine/core/WorkerPool.h"
#include "engine/platform/Application.h"
#include "engine/platform/ApplicationHost.h"
#include "engine/platform/HostQueries.h"
#include "engine/platform/HostStorage.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>

namespace engine::HostLoop {

namespace {

// What a program-driven loop runs before the page gets its turn, in milliseconds.
constexpr double kTurnMilliseconds = 16.0;

std::unique_ptr<Callbacks> gLoop;
bool gInHostFrame = false;
bool gListening = false;
bool gHidden = false;
double gLastTurn = 0.0;

void DeliverNow() {
    // Only between the page's frames: the event may come while a frame is running.
    if (gLoop && !gInHostFrame) {
        gInHostFrame = true;
        gLoop->frame();
        gInHostFrame = false;
    }
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    const bool hidden = event->hidden != 0;
    if (hidden == gHidden || !ApplicationHost::HasCurrent()) return EM_FALSE;
    gHidden = hidden;
    Application::NotifyPause(hidden);
    if (hidden) DeliverNow();
    HostStorage::Changed();
    return EM_FALSE;
}

void Listen() {
    if (gListening) return;
    gListening = true;
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
    // pagehide is not in emscripten's html5 set: the page calls engine_page_closed.
    EM_ASM({
        window.addEventListener(
            'pagehide', function(e) {
                if (!e.persisted) Module._engine_page_closed();
            });
    });
}

void HostFrame(void*) {
    gInHostFrame = true;
    const bool more = gLoop->frame();
    gInHostFrame = false;
    if (more) return;
    emscripten_cancel_main_loop();
    if (gLoop->finished) gLoop->finished();
}

}  // namespace

void Run(Callbacks callbacks) {
    gLoop = std::make_unique<Callbacks>(std::move(callbacks));
    Listen();
    // Setting the loop throws 'unwind' to leave main with its locals alive. Main may have
    // been resumed from an IndexedDB callback (a file sync sleeps until the store answers),
    // where that throw would surface as an uncaught error: resumed from the runtime's own
    // timer first, the runtime catches it as it expects.
    emscripten_sleep(0);
    emscripten_set_main_loop_arg(HostFrame, nullptr, 0, 1);
}

bool HostDrivesFrames() {
    return true;
}

void FrameDone() {
    Listen();
    WorkerPool::Shared().RunQueued();  // background work has no thread of its own
    if (gInHostFrame) return;
    const double now = emscripten_get_now();
    if (now - gLastTurn < kTurnMilliseconds) return;
    emscripten_sleep(0);
    gLastTurn = emscripten_get_now();
}

}  // namespace engine::HostLoop

extern "C" EMSCRIPTEN_KEEPALIVE void engine_page_closed() {
    // A program that has ended (the bot's games, a replay) has no engine left to quit.
    if (!engine::ApplicationHost::HasCurrent()) return;
    // The quit hooks run now; their files are written on this frame's thread at once.
    engine::Application::Quit();
    engine::HostStorage::Changed();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* engine_host_answers() {
    // The page reads it at once (UTF8ToString), before the next call replaces it.
    static std::string answers;
    answers = engine::HostQueries::AllAnswers();
    return answers.c_str();
}
