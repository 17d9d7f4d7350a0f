#include "Frame/03_System/01_Save/SaveSlotManagerData.h"

#include "engine/serialization/NrbfList.h"
#include "engine/serialization/NrbfView.h"

namespace VeskStudio::Frame::_03_System::_01_Save {

using namespace engine::nrbf;

namespace {
const ListType& SlotListType() {
    static const ListType type = ListType::OfClass(SaveSlot::ClassName, kGameLibrary);
    return type;
}
}  // namespace

const std::string SaveFormat<SaveSlotManagerData>::ClassName =
    "VeskStudio.Frame._03_System._01_Save.SaveSlotManagerData";

const std::vector<std::string>& SaveFormat<SaveSlotManagerData>::ExpectedClasses() {
    static const std::vector<std::string> names = {ClassName, SaveSlot::ClassName,
                                                   SlotListType().name};
    return names;
}

Graph SaveFormat<SaveSlotManagerData>::Write(const SaveSlotManagerData& record) {
    Graph graph;
    std::vector<Value> slots;
    for (const auto& slot : record.SaveSlotList)
        slots.push_back(slot ? Value(slot->WriteTo(graph)) : Value());
    const ObjectRef list = AddList(graph, SlotListType(), std::move(slots));
    ClassObject c{ClassName, kGameLibrary, {}};
    c.Add("currID", TypeInfo::Primitive(PrimitiveType::Int32), record.currID)
        .Add("SaveSlotList", TypeInfo::SystemClass(SlotListType().name), list);
    graph.root = graph.Add(std::move(c));
    return graph;
}

std::shared_ptr<SaveSlotManagerData> SaveFormat<SaveSlotManagerData>::Read(const Graph& graph,
                                                                           std::string& error) {
    ClassView v(graph, graph.root, ClassName, error);
    if (!v.ok()) return nullptr;
    auto record = std::make_shared<SaveSlotManagerData>();
    v.Read("currID", record->currID);
    if (!std::holds_alternative<std::monostate>(v.Get("SaveSlotList"))) {
        auto items = ListItems(graph, v.Get("SaveSlotList"), SlotListType(), error);
        if (!items) return nullptr;
        for (const Value& item : *items)
            if (auto slot = SaveSlot::ReadFrom(graph, item, error))
                record->SaveSlotList.push_back(std::move(slot));
    }
    return error.empty() ? record : nullptr;
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
