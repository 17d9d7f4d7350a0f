#include "content/audio/GameClips.h"

#include "content/audio/MusicLoop.h"
#include "content/audio/SoundEffects.h"
#include "engine/core/WorkerPool.h"
#include "engine/resources/Resources.h"

namespace content::audio {

namespace {

std::shared_ptr<engine::AudioClip> Clip(std::string name, Samples samples, int rate) {
    return engine::AudioClip::Create(std::move(name), std::move(samples), 1, rate);
}

// A loop takes tens of milliseconds to synthesise: on the worker pool, heard once it is ready.
std::shared_ptr<engine::AudioClip> MusicLater(std::string name, const MusicStyle& style) {
    return engine::AudioClip::CreateLater(
        std::move(name), MusicLoopFrames(style), 1, kMusicRate,
        engine::WorkerPool::Shared().SubmitBackground([style] { return RenderMusicLoop(style); }));
}

std::map<std::string, ClipList> Build() {
    std::map<std::string, ClipList> clips;
    clips["BGMClips"] = {MusicLater("bgm_calm_1", CalmLoopOne()),
                         MusicLater("bgm_calm_2", CalmLoopTwo())};
    for (int i = 0; i < 3; ++i)
        clips["MergePopClips"].push_back(
            Clip("merge_pop_" + std::to_string(i + 1), MergePop(i), kEffectRate));
    clips["dropBallClip"] = {Clip("drop", DropThud(), kEffectRate)};
    clips["buttonClickClip"] = {Clip("button_click", ButtonClick(), kEffectRate)};
    clips["fillScClip"] = {Clip("fill_tick", FillTick(), kEffectRate)};
    clips["beadsMoveClip"] = {Clip("bead_clack", BeadClack(), kEffectRate)};
    return clips;
}

}  // namespace

const std::map<std::string, ClipList>& GameClips() {
    // Initialising a function-local static happens once even if several threads arrive together.
    static const std::map<std::string, ClipList> clips = Build();
    return clips;
}

void RegisterAudioClips() {
    // The path comes from the clip's name, not from the field, so names must be unique across all
    // lists.
    for (const auto& [field, list] : GameClips())
        for (const auto& clip : list) engine::Resources::Add("Audio/" + clip->name(), clip);
}

}  // namespace content::audio
