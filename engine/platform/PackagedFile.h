#pragma once
// Files shipped inside the game's package. On Android they are the package's assets, which
// only SDL's file abstraction can open (by a path relative to the assets' root, with no
// directory listing); elsewhere the same call opens an ordinary file by its path.

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

/// The whole file, or nothing when it cannot be opened or holds more than `limit` bytes.
std::optional<std::string> ReadPackagedFile(const std::string& path, size_t limit);

}  // namespace engine
