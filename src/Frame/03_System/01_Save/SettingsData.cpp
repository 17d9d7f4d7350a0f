/*
 * Connects the settings record to the generic record code, which works from the RecordFields table
 * in the header. The language enum is the one member with a class name of its own.
 */
#include "Frame/03_System/01_Save/SettingsData.h"

#include "Frame/03_System/01_Save/RecordNrbf.h"

namespace VeskStudio::Frame::_03_System::_01_Save {

using namespace engine::nrbf;
using _02_Manager::LanguageType;

const std::string SaveFormat<SettingsData>::ClassName(RecordFields<SettingsData>::ClassName);
const std::string SaveFormat<SettingsData>::LanguageTypeClassName(
    EnumRecord<LanguageType>::ClassName);

// Built once, on the first call, and returned by reference.
const std::vector<std::string>& SaveFormat<SettingsData>::ExpectedClasses() {
    static const std::vector<std::string> names = RecordClasses<SettingsData>();
    return names;
}

Graph SaveFormat<SettingsData>::Write(const SettingsData& record) {
    return WriteRecordGraph(record);
}

// Reading starts at the graph's root object, with error passed straight through.
std::shared_ptr<SettingsData> SaveFormat<SettingsData>::Read(const Graph& graph,
                                                             std::string& error) {
    return ReadRecord<SettingsData>(graph, graph.root, error);
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
