#pragma once
// PlayerSetting: the sound, music and vibration switches and the version that last ran.
// Kept in the settings area, apart from the player record.

#include <string>

class PlayerSetting {
  public:
    bool isBGMOn = true;
    bool isSFXOn = true;
    bool isVibrationOn = true;
    std::string versionCode;
};
