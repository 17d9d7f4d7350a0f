// The save reader on untrusted bytes: every record file the game reads goes through
// nrbf::Reader and then a record's mapping. Whatever the bytes, this must not crash, and
// whatever reads must write out again and read back.

#include "Frame/03_System/01_Save/SaveSlotManagerData.h"
#include "Frame/03_System/01_Save/SettingsData.h"
#include "Scripts/PlayerDataFormat.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

using namespace VeskStudio::Frame::_03_System::_01_Save;

template <class T>
void ReadAs(std::span<const uint8_t> bytes) {
    std::string error;
    const auto graph =
        engine::nrbf::Reader::Read(bytes, {SaveFormat<T>::ExpectedClasses(), {}}, &error);
    if (!graph) {
        if (error.empty()) std::abort();  // a refusal always says why
        return;
    }
    if (!graph->root) return;
    const std::shared_ptr<T> record = SaveFormat<T>::Read(*graph, error);
    if (!record) return;
    const auto again = engine::nrbf::Writer::Write(SaveFormat<T>::Write(*record), &error);
    if (!again ||
        !engine::nrbf::Reader::Read(*again, {SaveFormat<T>::ExpectedClasses(), {}}, &error))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    ReadAs<PlayerData>(bytes);
    ReadAs<SaveSlotManagerData>(bytes);
    ReadAs<PlayerSetting>(bytes);
    ReadAs<SettingsData>(bytes);
    return 0;
}
