#include "content/audio/GameClips.h"

#include "content/audio/MusicLoop.h"
#include "content/audio/SoundEffects.h"
#include "engine/resources/Resources.h"

namespace content::audio {

namespace {

std::shared_ptr<engine::AudioClip> Clip(std::string name, Samples samples, int rate) {
    return engine::AudioClip::Create(std::move(name), std::move(samples), 1, rate);
}

std::map<std::string, ClipList> Build() {
    std::map<std::string, ClipList> clips;
    clips["BGMClips"] = {Clip("bgm_calm_1", RenderMusicLoop(CalmLoopOne()), kMusicRate),
                         Clip("bgm_calm_2", RenderMusicLoop(CalmLoopTwo()), kMusicRate)};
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
    static const std::map<std::string, ClipList> clips = Build();
    return clips;
}

void RegisterAudioClips() {
    for (const auto& [field, list] : GameClips())
        for (const auto& clip : list) engine::Resources::Add("Audio/" + clip->name(), clip);
}

}  // namespace content::audio
