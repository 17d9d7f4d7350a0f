/*
 * Builds and takes apart lists as pairs of graph objects: a class instance with the count, and the
 * array it refers to. AddList pads the items to the list's capacity and stores the array first,
 * since the class needs its reference. ListItems follows the same links back and cuts the padding
 * off again. Both rely on a ListType for the names and types.
 */
#include "engine/serialization/NrbfList.h"

#include <fmt/format.h>

namespace engine::nrbf {

namespace {

size_t Capacity(size_t count) {
    if (count == 0) return 0;
    // Gives 4 for 1 to 4 items, 8 for 5 and 16 for 9.
    size_t capacity = 4;
    while (capacity < count) capacity *= 2;
    return capacity;
}

Value EmptySlot(const TypeInfo& element) {
    // An Int32 array holds bare numbers and has no form for null, so its unused slots are 0; other
    // element types get null.
    if (element.binaryType == BinaryType::Primitive && element.primitive == PrimitiveType::Int32)
        return int32_t{0};
    return std::monostate{};
}

}  // namespace

ListType ListType::OfClass(const std::string& className, const std::string& library) {
    return {GenericListName(className, library), TypeInfo::Class(className + "[]", library),
            TypeInfo::Class(className, library)};
}

ListType ListType::OfInt32() {
    return {GenericListName("System.Int32", kCoreLibrary),
            TypeInfo::PrimitiveArray(PrimitiveType::Int32),
            TypeInfo::Primitive(PrimitiveType::Int32)};
}

ListType ListType::OfString() {
    return {GenericListName("System.String", kCoreLibrary), TypeInfo::StringArray(),
            TypeInfo::String()};
}

ObjectRef AddList(Graph& graph, const ListType& type, std::vector<Value> items) {
    // The count is taken before the resize: five items become eight slots, but _size stays 5.
    const auto size = static_cast<int32_t>(items.size());
    items.resize(Capacity(items.size()), EmptySlot(type.element));
    const ObjectRef array = graph.Add(ArrayObject{type.element, std::move(items)});
    ClassObject list{type.name, {}, {}};
    // Declaration order is kept. _version gets the count too, the value that one Add per element
    // leaves.
    list.Add("_items", type.itemsMember, array)
        .Add("_size", TypeInfo::Primitive(PrimitiveType::Int32), size)
        .Add("_version", TypeInfo::Primitive(PrimitiveType::Int32), size);
    return graph.Add(std::move(list));
}

std::optional<std::vector<Value>> ListItems(const Graph& graph, const Value& list,
                                            const ListType& type, std::string& error) {
    auto fail = [&](std::string why) -> std::optional<std::vector<Value>> {
        // An error already set by the caller is kept, so the first problem is the one reported.
        if (error.empty()) error = fmt::format("{}: {}", type.name, why);
        return std::nullopt;
    };
    const auto* ref = std::get_if<ObjectRef>(&list);
    const ClassObject* object = ref ? graph.FindClass(*ref) : nullptr;
    if (!object) return fail(fmt::format("expected a list, found {}", ValueTypeName(list)));
    if (object->name != type.name)
        return fail(fmt::format("expected this list, found '{}'", object->name));
    const Member* items = object->Find("_items");
    const Member* size = object->Find("_size");
    // Each lookup yields null when the one before it failed or the type differs, so one test below
    // covers the whole chain.
    const auto* count = size ? std::get_if<int32_t>(&size->value) : nullptr;
    const auto* arrayRef = items ? std::get_if<ObjectRef>(&items->value) : nullptr;
    const ArrayObject* array = arrayRef ? graph.FindArray(*arrayRef) : nullptr;
    if (!count || !array) return fail("no _items array or _size count");
    // Over a four-slot array, _size 3 passes and returns the first three; -1 and 5 fail before an
    // iterator is formed from them.
    if (*count < 0 || static_cast<size_t>(*count) > array->items.size())
        return fail(
            fmt::format("_size {} does not fit an array of {}", *count, array->items.size()));
    return std::vector<Value>(array->items.begin(), array->items.begin() + *count);
}

}  // namespace engine::nrbf
