#pragma once
// DataManager: the game data owner's thin facade over SaveManager, on the same object.

#include "Frame/03_System/01_Save/SaveManager.h"
#include "Frame/03_System/01_Save/SaveRecord.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <memory>
#include <string>

namespace VeskStudio::Frame::_03_System::_01_Save {

class DataManager : public engine::Behaviour {
  public:
    static inline const std::string settingFileName = "playerSetting";

    /// Creates a new slot and saves `gameData` into it under its class name; false when
    /// the record could not be written (the slot exists all the same).
    virtual bool InitGameData(const SaveRecord& gameData);
    /// True while the slot index is empty (a first start).
    bool IsNeedInit() const { return SaveManager::GetAllSaveSlots().empty(); }

    template <class T>
    std::shared_ptr<T> LoadGameData(int32_t saveID) {
        return SaveManager::LoadObject<T>(saveID);
    }
    template <class T>
    bool SaveGameData(const std::shared_ptr<T>& gameData, int32_t saveID) {
        return SaveManager::SaveObject(gameData, saveID);
    }
    template <class T>
    std::shared_ptr<T> LoadSetting() {
        return SaveManager::LoadSetting<T>(settingFileName);
    }
    template <class T>
    bool SaveSetting(const std::shared_ptr<T>& gameSetting) {
        return SaveManager::SaveSetting(gameSetting, settingFileName);
    }
};

}  // namespace VeskStudio::Frame::_03_System::_01_Save
