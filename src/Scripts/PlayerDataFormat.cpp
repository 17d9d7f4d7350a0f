/*
 * Connects both save roots to the generic record reader and writer, so no field is named here and
 * a layout change belongs in RecordFields. Writing turns a record into a graph; reading starts at
 * the graph's root and passes the caller's error text through.
 */
#include "Scripts/PlayerDataFormat.h"

#include "Frame/03_System/01_Save/RecordNrbf.h"
#include "Scripts/PlayerDataFields.h"

namespace VeskStudio::Frame::_03_System::_01_Save {

using namespace engine::nrbf;

const std::string SaveFormat<PlayerData>::ClassName(RecordFields<PlayerData>::ClassName);

// The list is built on the first call and kept until the program ends, so the returned reference
// stays valid for callers.
const std::vector<std::string>& SaveFormat<PlayerData>::ExpectedClasses() {
    static const std::vector<std::string> names = RecordClasses<PlayerData>();
    return names;
}

Graph SaveFormat<PlayerData>::Write(const PlayerData& record) {
    return WriteRecordGraph(record);
}

std::shared_ptr<PlayerData> SaveFormat<PlayerData>::Read(const Graph& graph, std::string& error) {
    return ReadRecord<PlayerData>(graph, graph.root, error);
}

const std::string SaveFormat<PlayerSetting>::ClassName(RecordFields<PlayerSetting>::ClassName);

// Built once on first use, like the player record's list, but from PlayerSetting's own fields.
const std::vector<std::string>& SaveFormat<PlayerSetting>::ExpectedClasses() {
    static const std::vector<std::string> names = RecordClasses<PlayerSetting>();
    return names;
}

Graph SaveFormat<PlayerSetting>::Write(const PlayerSetting& record) {
    return WriteRecordGraph(record);
}

std::shared_ptr<PlayerSetting> SaveFormat<PlayerSetting>::Read(const Graph& graph,
                                                               std::string& error) {
    return ReadRecord<PlayerSetting>(graph, graph.root, error);
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
