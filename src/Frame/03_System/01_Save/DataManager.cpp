#include "Frame/03_System/01_Save/DataManager.h"

namespace VeskStudio::Frame::_03_System::_01_Save {

void DataManager::InitGameData(const SaveRecord& gameData) {
    const std::shared_ptr<SaveSlot> slot = SaveManager::CreateSaveSlot();
    SaveManager::SaveObject(gameData, slot->saveID);
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
