#pragma once
// nrbf::Reader: one MS-NRBF stream into a Graph, strictly and safely.
//
// Every read is bounds-checked; nesting, object count and array sizes are limited; only
// the records our graphs use are accepted (those of RecordType, with member types); a
// class record whose name is not in `expectedClasses` stops the read. Reading stops at
// MessageEnd, so bytes after it are ignored. A malformed stream is an error message
// naming the byte offset, never a crash and never a partial graph.

#include "engine/serialization/Nrbf.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::nrbf {

struct ReadLimits {
    int maxDepth = 32;                ///< records nested inside records
    size_t maxObjects = 100'000;      ///< objects and strings together
    size_t maxArrayItems = 1u << 20;  ///< elements over all arrays
    size_t maxMembers = 1024;         ///< members of one class
};

struct ReadOptions {
    /// Exact class names (as written in the stream, generic arguments included) that may
    /// appear; every other class is refused.
    std::vector<std::string> expectedClasses;
    ReadLimits limits;
};

class Reader {
  public:
    static std::optional<Graph> Read(std::span<const uint8_t> bytes, const ReadOptions& options,
                                     std::string* error = nullptr);
};

}  // namespace engine::nrbf
