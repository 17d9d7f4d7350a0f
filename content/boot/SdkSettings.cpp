/*
 * Checks that the shipped and the deployment settings file are usable, then hands both to
 * MergeSdkSettings for merging and strict reading. Failures that end the load go through Fail,
 * which logs the file and gives the empty result. WriteInstantAdSettings goes the other way: it
 * writes a deployment file that a later load can lay over the shipped values.
 */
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

    FileRead laid = engine::json::ReadFile(deployment, kSdkSettingsLimits);
    // Must come before the general test: a refused file holds no object either and would end the
    // load there.
    if (laid.status == FileRead::Status::Refused) {
        engine::Log::Error("content: SDK settings passed over, the shipped values hold: {}",
                           laid.message);
    } else if (laid.status != FileRead::Status::Missing && !HoldsObject(laid)) {
        return Fail(deployment, Unusable(laid));
    }
    // With nothing merged, the empty object below is a patch that changes nothing, and a later
    // failure is reported against the shipped file.
    const bool merged = HoldsObject(laid);
    std::string error;
    std::optional<SdkSettings> settings =
        MergeSdkSettings(std::move(*shipped.value), merged ? *laid.value : Json::object(), error);
    if (!settings) return Fail(merged ? deployment : defaults, error);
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
