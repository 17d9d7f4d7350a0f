#include "content/boot/SdkSettings.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace content {

namespace {

using engine::json::FileRead;
using engine::json::Json;

// Returns nullopt_t so that a caller can log and give up in a single return statement.
std::nullopt_t Fail(const std::filesystem::path& file, std::string_view why) {
    engine::Log::Error("content: SDK settings {} {}", file.string(), why);
    return std::nullopt;
}

/// Why a file gives no object. The parser's own message quotes the text, which may hold
/// a secret, so it is never passed on.
std::string Unusable(const FileRead& read) {
    switch (read.status) {
        case FileRead::Status::Missing:
            return "cannot be opened";
        case FileRead::Status::Refused:
            return "cannot be used: " + read.message;
        case FileRead::Status::Empty:
            return "is empty";
        default:
            return "is not a JSON object";
    }
}

// The status is tested first, so `value` is dereferenced only after a read that succeeded.
bool HoldsObject(const FileRead& read) {
    return read.status == FileRead::Status::Ok && read.value->is_object();
}

}  // namespace

std::optional<SdkSettings> LoadSdkSettings(const std::filesystem::path& defaults,
                                           const std::filesystem::path& deployment) {
    FileRead shipped = engine::json::ReadFile(defaults, kSdkSettingsLimits);
    if (!HoldsObject(shipped)) return Fail(defaults, Unusable(shipped));

    const FileRead laid = engine::json::ReadFile(deployment, kSdkSettingsLimits);
    const bool usable = HoldsObject(laid);
    if (!usable && laid.status != FileRead::Status::Missing)
        engine::Log::Error("content: SDK settings {} {}; passed over, the shipped values hold",
                           deployment.string(), Unusable(laid));
    std::string error;
    const Json empty = Json::object();
    std::optional<SdkSettings> settings =
        MergeSdkSettings(std::move(*shipped.value), usable ? *laid.value : empty, error);
    if (!settings) return Fail(defaults, error);
    if (!error.empty())
        engine::Log::Error("content: SDK settings {}: {}; the shipped values hold for those",
                           deployment.string(), error);
    return settings;
}

void WriteInstantAdSettings(const std::filesystem::path& dataDir) {
    const taku::StandInSettings instant = taku::StandInSettings::Instant();
    Json standIn = {{"loadDelaySeconds", instant.loadDelaySeconds},
                    {"videoSeconds", instant.videoSeconds},
                    {"fillRate", instant.fillRate},
                    {"alwaysFail", instant.alwaysFail},
                    {"closeWhenDone", instant.closeWhenDone}};
    Json j = {{"taku", {{"standIn", standIn}}}};
    if (!engine::WriteFileAtomically(dataDir / SdkSettings::kFileName, j.dump()).ok)
        engine::Log::Error("content: SDK settings could not be written to {}", dataDir.string());
}

}  // namespace content
