#include "apps/autoplay/Autoplay.h"

#include "apps/autoplay/BoardWatch.h"
#include "apps/autoplay/DropRecorder.h"
#include "apps/autoplay/FirstStart.h"

#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "sdk/taku/AdNetwork.h"

namespace autoplay {

AutoplayRun RunAutoplay(engine::Engine& engine, engine::InputSimulator& input,
                        const AutoplayOptions& options) {
    taku::AdNetwork::Configure(
        taku::StandInSettings::Instant());  // the bot never waits for a video
    PassFirstStartPanels(engine, input);    // agrees and logs in as a player does
    engine::GameObject* host = engine::GameObject::Create("AutoPlayer");
    host->KeepAcrossScenes();
    auto* bot = host->AddComponent<AutoPlayer>(&input, options.games);
    bot->onScreenshotMoment = options.screenshot;
    bot->aim = options.aim;
    bot->doubleEvery = options.doubleEvery;
    bot->economy = options.economy;
    bot->gameLimitSeconds = options.gameLimitSeconds;
    bot->stuckSeconds = options.stuckSeconds;
    bot->menuLimitSeconds = options.menuLimitSeconds;
    engine::Ref<AutoPlayer> ref(bot);

    AutoplayRun run;
    engine::Ref<DropRecorder> recorder(options.recordDrops ? host->AddComponent<DropRecorder>()
                                                           : nullptr);
    size_t reported = 0;
    int64_t framesRun = 0;
    while (ref && !ref->finished() && !engine.quitRequested()) {
        StepFrame(engine, run.frames);
        if (options.afterFrame) options.afterFrame(++framesRun);
        if (!ref) break;
        for (; reported < ref->games().size(); ++reported)
            if (options.onGame)
                options.onGame(static_cast<int>(reported) + 1, ref->games()[reported]);
        if (auto why = ref->Stalled()) {
            engine::Log::Error("autoplay: {}; stopping", *why);
            run.stopped = *why;
            break;
        }
    }
    if (ref) run.games = ref->games();
    if (recorder) run.drops = recorder->games();
    engine::DestroyImmediate(host);
    return run;
}

}  // namespace autoplay
