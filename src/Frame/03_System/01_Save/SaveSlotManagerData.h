/*
 * Describes the slot index and how it is stored. The class holds the data, RecordFields names its
 * members for the generic record code, and SaveFormat offers the calls the save operations use.
 */
#pragma once
// SaveSlotManagerData: the slot index, saved as saveData/SlotManagerData.

#include "Frame/03_System/01_Save/RecordFields.h"
#include "Frame/03_System/01_Save/SaveFormat.h"
#include "Frame/03_System/01_Save/SaveSlot.h"
#include "engine/serialization/Nrbf.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace VeskStudio::Frame::_03_System::_01_Save {

class SaveSlotManagerData {
  public:
    int32_t currID = 0;  ///< the number the next slot takes; only grows
    std::vector<std::shared_ptr<SaveSlot>> SaveSlotList;  ///< in creation order
};

// Both members use Field, while SaveSlot uses Property, whose names take the k__BackingField form
// on the wire.
template <>
struct RecordFields<SaveSlotManagerData> {
    static constexpr std::string_view ClassName =
        "VeskStudio.Frame._03_System._01_Save.SaveSlotManagerData";
    static constexpr auto fields =
        std::make_tuple(Field("currID", &SaveSlotManagerData::currID),
                        Field("SaveSlotList", &SaveSlotManagerData::SaveSlotList));
};

// This specialisation lets a shared pointer to the index convert to a SaveRecord, which takes
// ClassName and Write from it.
template <>
struct SaveFormat<SaveSlotManagerData> {
    static const std::string ClassName;
    static const std::vector<std::string>& ExpectedClasses();
    static engine::nrbf::Graph Write(const SaveSlotManagerData& record);
    static std::shared_ptr<SaveSlotManagerData> Read(const engine::nrbf::Graph& graph,
                                                     std::string& error);
};

}  // namespace VeskStudio::Frame::_03_System::_01_Save
