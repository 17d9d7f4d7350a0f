#include "content/data/ConfigData.h"
#include "engine/platform/ExecutablePath.h"

#ifdef __ANDROID__
#include "engine/app/PackagedFolder.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#endif

#include <cstdlib>
#include <system_error>

namespace content {

namespace {

bool HasData(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "bracelets.json", ec);
}

std::filesystem::path Resolved(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::path canonical = std::filesystem::weakly_canonical(dir, ec);
    return ec ? dir : canonical;
}

}  // namespace

std::filesystem::path DataDirectory() {
#ifdef __ANDROID__
    // The package's assets are no files: the data folder ("data/" in the assets, with the
    // manifest the install step writes) is unpacked into internal storage once per version.
    const std::filesystem::path unpacked = engine::Application::DefaultDataPath() / "content-data";
    const engine::UnpackResult result =
        engine::UnpackPackagedFolder("data", unpacked, engine::Application::version());
    if (!result.ok) engine::Log::Error("content: cannot unpack the game's data: {}", result.error);
    return unpacked;
#endif
    // BEADMERGE_DATA_FROM_BIN: the install layout's data directory relative to its bin.
    const std::filesystem::path fromBin = BEADMERGE_DATA_FROM_BIN;
    const std::filesystem::path exeDir = engine::ExecutableDirectory();
    if (!exeDir.empty()) {
        for (const std::filesystem::path& dir : {exeDir / fromBin, exeDir / ".." / fromBin})
            if (HasData(dir)) return Resolved(dir);
    }
    if (const char* root = std::getenv("BEADMERGE_CONTENT"); root && *root)
        if (HasData(std::filesystem::path(root) / "data"))
            return Resolved(std::filesystem::path(root) / "data");
    // Where an installed game expects it; the boot names this path when it finds nothing.
    return exeDir.empty() ? fromBin : Resolved(exeDir / fromBin);
}

}  // namespace content
