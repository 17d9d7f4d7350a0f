#include "Frame/03_System/01_Save/SaveSlot.h"

#include "Frame/03_System/01_Save/SaveFormat.h"

namespace VeskStudio::Frame::_03_System::_01_Save {

using namespace engine::nrbf;

const std::string SaveSlot::ClassName = "VeskStudio.Frame._03_System._01_Save.SaveSlot";

ObjectRef SaveSlot::WriteTo(Graph& graph) const {
    ClassObject c{ClassName, kGameLibrary, {}};
    c.Add(BackingField("saveID"), TypeInfo::Primitive(PrimitiveType::Int32), saveID)
        .Add(BackingField("lastSaveTime"), TypeInfo::Primitive(PrimitiveType::DateTime),
             lastSaveTime);
    return graph.Add(std::move(c));
}

std::shared_ptr<SaveSlot> SaveSlot::ReadFrom(const Graph& graph, const Value& ref,
                                             std::string& error) {
    ClassView v(graph, ref, ClassName, error);
    if (!v.ok()) return nullptr;
    auto slot = std::make_shared<SaveSlot>();
    v.Read(BackingField("saveID"), slot->saveID)
        .Read(BackingField("lastSaveTime"), slot->lastSaveTime);
    return error.empty() ? slot : nullptr;
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
