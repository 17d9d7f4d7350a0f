#pragma once
// .NET's generic List<T> in the value model: a system-library class with the members
// _items (an array as long as the list's capacity, the tail null or zero), _size (the
// element count) and _version (a modification counter).

#include "engine/serialization/Nrbf.h"

#include <optional>
#include <string>
#include <vector>

namespace engine::nrbf {

struct ListType {
    std::string name;      ///< the list's class name, generic argument included
    TypeInfo itemsMember;  ///< declared type of _items
    TypeInfo element;      ///< element type of the _items array

    static ListType OfClass(const std::string& className, const std::string& library);
    static ListType OfInt32();
    static ListType OfString();
};

/// Adds a List<T> holding `items` and returns its reference. The capacity follows the
/// list's own growth (0, then 4, doubling), as a list filled by Add would have.
ObjectRef AddList(Graph& graph, const ListType& type, std::vector<Value> items);

/// The elements [0, _size) of the List<T> that `list` refers to; empty with `error` set
/// when it is not such a list, or its size does not fit its array.
std::optional<std::vector<Value>> ListItems(const Graph& graph, const Value& list,
                                            const ListType& type, std::string& error);

}  // namespace engine::nrbf
