/*
 * Passes the duration to the platform unless a settings record has vibration off; a missing data
 * manager does not block it.
 */
#include "Scripts/GameVibration.h"

#include "Scripts/Managers/GameDataManager.h"
#include "engine/platform/Application.h"

namespace GameVibration {

void Vibrate(int milliseconds) {
    if (const GameDataManager* data = GameDataManager::Instance.Get())
        if (const auto setting = data->GetPlayerSetting(); setting && !setting->isVibrationOn)
            return;
    engine::Application::Vibrate(milliseconds);
}

}  // namespace GameVibration
