#pragma once
// How PlayerData (with its companion records) and PlayerSetting are laid out in their save
// files: one class record per object, members in declaration order under their field
// names, lists as the system library's List<T>.

#include "Frame/03_System/01_Save/SaveFormat.h"
#include "Scripts/PlayerData.h"
#include "Scripts/PlayerSetting.h"
#include "engine/serialization/Nrbf.h"

#include <memory>
#include <string>
#include <vector>

namespace VeskStudio::Frame::_03_System::_01_Save {

template <>
struct SaveFormat<PlayerData> {
    static const std::string ClassName;
    static const std::vector<std::string>& ExpectedClasses();
    static engine::nrbf::Graph Write(const PlayerData& record);
    static std::shared_ptr<PlayerData> Read(const engine::nrbf::Graph& graph, std::string& error);
};

template <>
struct SaveFormat<PlayerSetting> {
    static const std::string ClassName;
    static const std::vector<std::string>& ExpectedClasses();
    static engine::nrbf::Graph Write(const PlayerSetting& record);
    static std::shared_ptr<PlayerSetting> Read(const engine::nrbf::Graph& graph,
                                               std::string& error);
};

}  // namespace VeskStudio::Frame::_03_System::_01_Save
