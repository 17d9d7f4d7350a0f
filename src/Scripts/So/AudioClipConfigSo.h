#pragma once

#include "Frame/01_Base/03_GameConfig/ConfigBase.h"

#include <vector>

namespace engine {
class AudioClip;
}

/// The game's sound clips. BGMClips and MergePopClips are never empty.
class AudioClipConfigSo : public VeskStudio::Frame::_01_Base::ConfigBase {
  public:
    std::vector<engine::AudioClip*> BGMClips;
    std::vector<engine::AudioClip*> MergePopClips;
    // Null until the configuration is filled.
    engine::AudioClip* dropBallClip = nullptr;
    engine::AudioClip* buttonClickClip = nullptr;
    engine::AudioClip* fillScClip = nullptr;
    engine::AudioClip* beadsMoveClip = nullptr;
};
