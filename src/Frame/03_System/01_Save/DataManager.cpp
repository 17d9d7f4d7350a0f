/*
 * Creates the slot first, because the record is stored under the new slot's saveID.
 */
#include "Frame/03_System/01_Save/DataManager.h"

namespace VeskStudio::Frame::_03_System::_01_Save {

bool DataManager::InitGameData(const SaveRecord& gameData) {
    const std::shared_ptr<SaveSlot> slot = SaveManager::CreateSaveSlot();
    return SaveManager::SaveObject(gameData, slot->saveID);
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
