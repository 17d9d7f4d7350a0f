/*
 * Runs the bot for the requested number of games by stepping the engine one frame at a time. It
 * puts the bot, and a drop recorder if asked for, on one temporary object, reports each game as
 * the bot's list grows, and copies the results out before destroying that object. The loop also
 * ends on a quit request, on the time limit or if the bot is gone.
 */
#include "content/autoplay/Autoplay.h"

#include "content/autoplay/DropRecorder.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "sdk/taku/AdNetwork.h"

namespace content {

namespace {
// 2700 seconds on the engine's clock, counted afresh after each reported game, so menu and filling
// time is included.
constexpr double kGameLimitSeconds = 45.0 * 60.0;
}  // namespace

AutoplayRun RunAutoplay(engine::Engine& engine, engine::InputSimulator& input, const AutoplayOptions& options) {
    taku::AdNetwork::Configure(taku::StandInSettings::Instant());  // the bot never waits for a video
    // The bot is a player who has accepted the privacy notice, which starts the ad SDK.
    if (auto* bus = VeskStudio::Frame::_02_Manager::EventManager::Instance.Get())
        bus->EventTrigger<>(VeskStudio::Frame::_02_Manager::SDKConst::OnTapTapSDKInit);
    engine::GameObject* host = engine::GameObject::Create("AutoPlayer");
    // Games move between the menu and the board scene, and the bot must outlive those loads.
    host->KeepAcrossScenes();
    auto* bot = host->AddComponent<AutoPlayer>(&input, options.games);
    bot->onScreenshotMoment = options.screenshot;
    bot->aim = options.aim;
    engine::Ref<AutoPlayer> ref(bot);

    AutoplayRun run;
    engine::Ref<DropRecorder> recorder(options.recordDrops ? host->AddComponent<DropRecorder>() : nullptr);
    size_t reported = 0;
    double gameStart = engine.time().time;
    while (ref && !ref->finished() && !engine.quitRequested()) {
        StepFrame(engine);
        if (ref->games().size() != reported) {
            for (size_t i = reported; i < ref->games().size(); ++i)
                if (options.onGame) options.onGame(static_cast<int>(i) + 1, ref->games()[i]);
            reported = ref->games().size();
            gameStart = engine.time().time;
        }
        if (engine.time().time - gameStart > kGameLimitSeconds) {
            engine::Log::Error("autoplay: game {} lasted over {} minutes; stopping", reported + 1, kGameLimitSeconds / 60);
            run.timedOut = true;
            break;
        }
    }
    // Must come before the host is destroyed, since the lists live in its components. Games
    // finished before a timeout are still returned.
    if (ref) run.games = ref->games();
    if (recorder) run.drops = recorder->games();
    engine::DestroyImmediate(host);
    return run;
}

}  // namespace content
