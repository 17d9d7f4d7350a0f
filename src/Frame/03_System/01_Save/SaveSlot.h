#pragma once
// SaveSlot: one numbered save slot, also the name of its folder under saveData.

#include "engine/serialization/Nrbf.h"
#include "engine/serialization/NrbfView.h"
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

    engine::nrbf::ObjectRef WriteTo(engine::nrbf::Graph& graph) const;
    static std::shared_ptr<SaveSlot> ReadFrom(const engine::nrbf::Graph& graph,
                                              const engine::nrbf::Value& ref, std::string& error);
};

}  // namespace VeskStudio::Frame::_03_System::_01_Save
