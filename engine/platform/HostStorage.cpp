#include "engine/platform/HostStorage.h"

namespace engine::HostStorage {

// The disk is the store: nothing to copy.
void Changed() {}

void FileWritten(const std::filesystem::path&) {}

}  // namespace engine::HostStorage
