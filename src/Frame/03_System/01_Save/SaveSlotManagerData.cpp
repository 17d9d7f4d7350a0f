/*
 * Connects the slot index to the generic record code. Writing, reading and the list of expected
 * classes all work from the RecordFields table, so a new field is added there and needs no change
 * here.
 */
#include "Frame/03_System/01_Save/SaveSlotManagerData.h"

#include "Frame/03_System/01_Save/RecordNrbf.h"

namespace VeskStudio::Frame::_03_System::_01_Save {

using namespace engine::nrbf;

const std::string SaveFormat<SaveSlotManagerData>::ClassName(
    RecordFields<SaveSlotManagerData>::ClassName);

// Built on the first call; later calls return the same vector.
const std::vector<std::string>& SaveFormat<SaveSlotManagerData>::ExpectedClasses() {
    static const std::vector<std::string> names = RecordClasses<SaveSlotManagerData>();
    return names;
}

Graph SaveFormat<SaveSlotManagerData>::Write(const SaveSlotManagerData& record) {
    return WriteRecordGraph(record);
}

std::shared_ptr<SaveSlotManagerData> SaveFormat<SaveSlotManagerData>::Read(const Graph& graph,
                                                                           std::string& error) {
    return ReadRecord<SaveSlotManagerData>(graph, graph.root, error);
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
