#pragma once
// Unpacks a folder of packaged files into the data directory, once per game version, so that
// the rest of the game reads them as ordinary files. Android's package assets need this:
// they can be read only through SDL's file abstraction and cannot be listed, so the folder
// carries "manifest.txt", one file name a line.

#include <filesystem>
#include <string>

namespace engine {

struct UnpackResult {
    bool ok = false;
    int copied = 0;     ///< files written this time (0 when the stamp was already current)
    std::string error;  ///< what failed, naming the file
};

/// Copies every file `folder`/manifest.txt lists into `dest`, unless dest's stamp
/// (".unpacked") already names `version`. Each file is written atomically and the stamp
/// last, so an interrupted unpack is redone at the next start. Names must be plain file
/// names: a name with a directory part (or "..") is refused.
UnpackResult UnpackPackagedFolder(const std::string& folder, const std::filesystem::path& dest,
                                  const std::string& version);

}  // namespace engine
