#pragma once
// nrbf::Writer: a Graph as one MS-NRBF stream, laid out the way .NET's own formatter lays
// it out, so its reader takes it as its own: the header, then the root object, then every
// object the root reaches in the order it was first referenced (breadth first); each
// library record just before the first record that needs it; a class's second and later
// instances as ClassWithId records sharing the first one's member list; strings inline as
// BinaryObjectString; runs of nulls in arrays as ObjectNullMultiple(256); MessageEnd.

#include "engine/serialization/Nrbf.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine::nrbf {

class Writer {
  public:
    /// The stream for `graph`, starting at graph.root. Fails (empty, with `error`) when a
    /// member's value does not fit its declared type or a reference leads nowhere.
    static std::optional<std::vector<uint8_t>> Write(const Graph& graph,
                                                     std::string* error = nullptr);
};

}  // namespace engine::nrbf
