#pragma once
// Framework event names and preference-store keys and values. Each value is its own name.

#include <string>

namespace VeskStudio::Frame::_01_Base {

struct GameConst {
    static inline const std::string LoadingSceneProgress = "LoadingSceneProgress";
    static inline const std::string LoadSceneSucceed = "LoadSceneSucceed";
    static inline const std::string UpdateLanguage = "UpdateLanguage";
    static inline const std::string CheckPrivacyPopup = "CheckPrivacyPopup";
    static inline const std::string PrivacyPopupPass = "PrivacyPopupPass";
    static inline const std::string PrivacyPopupReject = "PrivacyPopupReject";
    static inline const std::string CheckAntiAddiction = "CheckAntiAddiction";
    static inline const std::string AntiAddictionPass = "AntiAddictionPass";
    static inline const std::string AntiAddictionFail = "AntiAddictionFail";
    static inline const std::string UserName = "UserName";
    static inline const std::string UserId = "UserId";
    static inline const std::string LoginStatus = "LoginStatus";
    static inline const std::string LoginSuccess = "LoginSuccess";
    static inline const std::string LoginCanceled = "LoginCanceled";
    static inline const std::string LoginFail = "LoginFail";
    static inline const std::string OnEnemyDamageTake = "OnEnemyDamageTake";
    static inline const std::string TimerTick = "TimerTick";
    static inline const std::string TimerComplete = "TimerComplete";
    static inline const std::string OnObjSpawn_WaveManager = "OnObjSpawn_WaveManager";
    static inline const std::string OnObjSpawnUpdate_WaveManager = "OnObjSpawnUpdate_WaveManager";
    static inline const std::string OnWaveTransit_WaveManager = "OnWaveTransit_WaveManager";
    static inline const std::string OnWaveTimginUpdate_WaveManager =
        "OnWaveTimginUpdate_WaveManager";
    static inline const std::string OnAllWaveComplete_WaveManager = "OnAllWaveComplete_WaveManager";
    static inline const std::string OnGameSceneLoaded = "OnGameSceneLoaded";
};

}  // namespace VeskStudio::Frame::_01_Base
