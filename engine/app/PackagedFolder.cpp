#include "engine/app/PackagedFolder.h"

#include "engine/io/Files.h"
#include "engine/platform/PackagedFile.h"

#include <sstream>
#include <system_error>
#include <vector>

namespace engine {
namespace {

constexpr size_t kManifestLimit = 64 * 1024;
constexpr size_t kFileLimit = 16 * 1024 * 1024;
constexpr const char* kStamp = ".unpacked";

bool IsPlainName(const std::string& name) {
    const std::filesystem::path p(name);
    // A path equals its own filename only without a directory part: for "a/b" the filename is "b",
    // so it is refused. Backslashes are tested separately because only some platforms treat them
    // as separators.
    return !name.empty() && p.filename() == p && name != "." && name != ".." &&
           name.find('\\') == std::string::npos;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        // getline leaves the carriage return of a CRLF ending; dropping it first lets a blank CRLF
        // line count as empty.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.front() != '#') lines.push_back(line);
    }
    return lines;
}

UnpackResult Fail(std::string why) {
    return {false, 0, std::move(why)};
}

}  // namespace

UnpackResult UnpackPackagedFolder(const std::string& folder, const std::filesystem::path& dest,
                                  const std::string& version) {
    if (ReadFileText(dest / kStamp).value_or("") == version) return {true, 0, {}};
    const std::optional<std::string> manifest =
        ReadPackagedFile(folder + "/manifest.txt", kManifestLimit);
    if (!manifest) return Fail("no readable manifest.txt in " + folder);
    std::error_code ec;
    std::filesystem::create_directories(dest, ec);
    if (ec) return Fail("cannot create " + dest.string() + ": " + ec.message());
    UnpackResult result{true, 0, {}};
    for (const std::string& name : Lines(*manifest)) {
        if (!IsPlainName(name)) return Fail("manifest names no plain file: " + name);
        const std::optional<std::string> bytes = ReadPackagedFile(folder + "/" + name, kFileLimit);
        if (!bytes) return Fail("cannot read packaged " + folder + "/" + name);
        if (IoStatus s = WriteFileAtomically(dest / name, *bytes); !s) return Fail(s.message);
        ++result.copied;
    }
    if (IoStatus s = WriteFileAtomically(dest / kStamp, version); !s) return Fail(s.message);
    return result;
}

}  // namespace engine
