#pragma once
// SaveFormat<T>: how a record type maps to the save format's value model. Each record type
// that goes into a save file specialises it (beside the type's own code):
//
//   template <> struct SaveFormat<PlayerData> {
//       static const std::string ClassName;                       // namespace-qualified
//       static const std::vector<std::string>& ExpectedClasses(); // every class of its graph
//       static engine::nrbf::Graph Write(const PlayerData& record);
//       static std::shared_ptr<PlayerData> Read(const engine::nrbf::Graph& graph, std::string&
//       error);
//   };
//
// Members are written in declaration order under their field names; Read leaves fields
// that the file lacks at their defaults, so files of older builds still load.

#include <string>
#include <string_view>

namespace VeskStudio::Frame::_03_System::_01_Save {

template <class T>
struct SaveFormat;

/// The library record naming the game's code, which every record class belongs to.
inline const std::string kGameLibrary =
    "BeadMerge.Game, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

/// The class name without its namespace: "...._01_Save.SaveSlot" -> "SaveSlot".
inline std::string_view UnqualifiedName(std::string_view className) {
    const size_t dot = className.rfind('.');
    return dot == std::string_view::npos ? className : className.substr(dot + 1);
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
