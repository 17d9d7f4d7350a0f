#pragma once
// SaveSlot: one numbered save slot, also the name of its folder under saveData.

#include "Frame/03_System/01_Save/RecordFields.h"
#include "engine/time/DateTime.h"

#include <cstdint>
#include <memory>
#include <string>

namespace VeskStudio::Frame::_03_System::_01_Save {

class SaveSlot {
  public:
    static const std::string ClassName;

    SaveSlot() = default;
    SaveSlot(int32_t saveID, engine::DateTime lastSaveTime)
        : saveID(saveID), lastSaveTime(lastSaveTime) {}

    void UpdateTime(engine::DateTime time) { lastSaveTime = time; }

    // Properties: on the wire "<saveID>k__BackingField" and "<lastSaveTime>k__BackingField".
    int32_t saveID = 0;
    engine::DateTime lastSaveTime;  ///< local time of creation, then of the last save
};

template <>
struct RecordFields<SaveSlot> {
    static constexpr std::string_view ClassName = "VeskStudio.Frame._03_System._01_Save.SaveSlot";
    static constexpr auto fields = std::make_tuple(
        Property("saveID", &SaveSlot::saveID), Property("lastSaveTime", &SaveSlot::lastSaveTime));
};

}  // namespace VeskStudio::Frame::_03_System::_01_Save
