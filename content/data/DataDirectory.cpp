#include "content/data/ConfigData.h"
#include "engine/platform/ExecutablePath.h"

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
    // BEADMERGE_DATA_FROM_BIN: the install layout's data directory relative to its bin.
    const std::filesystem::path fromBin = BEADMERGE_DATA_FROM_BIN;
    const std::filesystem::path exeDir = engine::ExecutableDirectory();
    if (!exeDir.empty()) {
        for (const std::filesystem::path& dir : {exeDir / fromBin, exeDir / ".." / fromBin})
            if (HasData(dir)) return Resolved(dir);
    }
    if (const char* root = std::getenv("BEADMERGE_CONTENT"); root && *root)
        if (HasData(std::filesystem::path(root) / "data")) return Resolved(std::filesystem::path(root) / "data");
    // Where an installed game expects it; the boot names this path when it finds nothing.
    return exeDir.empty() ? fromBin : Resolved(exeDir / fromBin);
}

}  // namespace content
