#pragma once
// Where the running program lives, so that it can find the files shipped beside it.

#include <filesystem>

namespace engine {

/// The directory holding the running executable (on a phone: the app's base directory);
/// empty when the platform cannot tell.
std::filesystem::path ExecutableDirectory();

}  // namespace engine
