#pragma once
// ConfigManager: publishes the game's configuration assets. The records are the game's own
// classes; the framework only holds them, so they are declared here, not included.

#include "Frame/02_Manager/ManagerBase.h"

class AudioClipConfigSo;
class InGameRewardSo;
class SCMeshMatConfigSo;
class DiyBallConfigSo;
class BoosterConfigSo;

namespace VeskStudio::Frame::_02_Manager {

class ConfigManager : public ManagerBase<ConfigManager> {
  public:
    AudioClipConfigSo* AudioClipConfig = nullptr;
    InGameRewardSo* InGameRewardConfig = nullptr;
    SCMeshMatConfigSo* SCMeshMatConfig = nullptr;
    DiyBallConfigSo* DiyBallConfig = nullptr;
    BoosterConfigSo* BoosterConfig = nullptr;
};

}  // namespace VeskStudio::Frame::_02_Manager
