/*
 * Builds the static class-name string from the field table's constexpr name.
 */
#include "Frame/03_System/01_Save/SaveSlot.h"

namespace VeskStudio::Frame::_03_System::_01_Save {

const std::string SaveSlot::ClassName(RecordFields<SaveSlot>::ClassName);

}  // namespace VeskStudio::Frame::_03_System::_01_Save
