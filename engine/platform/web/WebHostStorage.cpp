// The data directory on IndexedDB: the page mounts it before the program starts
// (engine/platform/web/pre.js) and copies it back whenever this asks.

#include "engine/platform/HostStorage.h"

#include <emscripten.h>

namespace engine::HostStorage {

void Changed() {
    EM_ASM({
        if (Module.engineStore) Module.engineStore.save();
    });
}

void FileWritten(const std::filesystem::path&) {
    Changed();
}

}  // namespace engine::HostStorage
