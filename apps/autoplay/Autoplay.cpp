#include "apps/autoplay/Autoplay.h"

#include "apps/autoplay/BoardWatch.h"
#include "apps/autoplay/DropRecorder.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "sdk/taku/AdNetwork.h"

namespace autoplay {

namespace {

/// Frames the boot may take to bring up the main panel.
constexpr int kMenuFrames = 600;

/// The bot is a player who accepts the privacy notice, which starts the ad SDK. That is
/// done on the menu, as a player does it: by then the SDK wrappers have started and listen.
void AcceptPrivacyNotice(engine::Engine& engine) {
    for (int i = 0; i < kMenuFrames && !ShownPanel(&UI_LogicalManager::GetMainPanel); ++i) StepFrame(engine);
    if (auto* bus = VeskStudio::Frame::_02_Manager::EventManager::Instance.Get())
        bus->EventTrigger<>(VeskStudio::Frame::_02_Manager::SDKConst::OnTapTapSDKInit);
}

}  // namespace

AutoplayRun RunAutoplay(engine::Engine& engine, engine::InputSimulator& input, const AutoplayOptions& options) {
    taku::AdNetwork::Configure(taku::StandInSettings::Instant());  // the bot never waits for a video
    AcceptPrivacyNotice(engine);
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
    engine::Ref<DropRecorder> recorder(options.recordDrops ? host->AddComponent<DropRecorder>() : nullptr);
    size_t reported = 0;
    while (ref && !ref->finished() && !engine.quitRequested()) {
        StepFrame(engine);
        if (!ref) break;
        for (; reported < ref->games().size(); ++reported)
            if (options.onGame) options.onGame(static_cast<int>(reported) + 1, ref->games()[reported]);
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
