#include "content/boot/SdkSettings.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace content {

namespace {

using nlohmann::json;

struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

json Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SettingsError("cannot be opened");
    std::stringstream text;
    text << in.rdbuf();
    // The parser's message quotes the text near the error, which may be a secret.
    json j = json::parse(text.str(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) throw SettingsError("is not a JSON object");
    return j;
}

const json& Member(const json& object, const char* key) {
    if (!object.is_object() || !object.contains(key))
        throw SettingsError(std::string("misses \"") + key + "\"");
    return object.at(key);
}

std::string Text(const json& object, const char* key) {
    const json& v = Member(object, key);
    if (!v.is_string()) throw SettingsError(std::string("\"") + key + "\" must be a string");
    return v.get<std::string>();
}

bool Flag(const json& object, const char* key) {
    const json& v = Member(object, key);
    if (!v.is_boolean()) throw SettingsError(std::string("\"") + key + "\" must be true or false");
    return v.get<bool>();
}

float Number(const json& object, const char* key, float min, float max) {
    const json& v = Member(object, key);
    if (!v.is_number() || v.get<float>() < min || v.get<float>() > max)
        throw SettingsError(std::string("\"") + key + "\" must be a number in range");
    return v.get<float>();
}

SdkSettings Parse(const json& j) {
    const json& taku = Member(j, "taku");
    const json& standIn = Member(taku, "standIn");
    SdkSettings s;
    s.takuAppId = Text(taku, "appId");
    s.takuAppKey = Text(taku, "appKey");
    s.takuDebug = Flag(taku, "isDebug");
    s.takuStandIn.loadDelaySeconds = Number(standIn, "loadDelaySeconds", 0.0f, 3600.0f);
    s.takuStandIn.videoSeconds = Number(standIn, "videoSeconds", 0.0f, 600.0f);
    s.takuStandIn.fillRate = Number(standIn, "fillRate", 0.0f, 1.0f);
    s.takuStandIn.alwaysFail = Flag(standIn, "alwaysFail");
    s.takuStandIn.closeWhenDone = Flag(standIn, "closeWhenDone");
    return s;
}

}  // namespace

std::optional<SdkSettings> LoadSdkSettings(const std::filesystem::path& defaults,
                                           const std::filesystem::path& deployment) {
    std::filesystem::path current = defaults;
    try {
        json j = Read(defaults);
        if (std::filesystem::exists(deployment)) {
            current = deployment;
            j.merge_patch(Read(deployment));
        }
        return Parse(j);
    } catch (const SettingsError& e) {
        engine::Log::Error("content: SDK settings {} {}", current.string(), e.what());
        return std::nullopt;
    }
}

void WriteInstantAdSettings(const std::filesystem::path& dataDir) {
    const taku::StandInSettings instant = taku::StandInSettings::Instant();
    json standIn = {{"loadDelaySeconds", instant.loadDelaySeconds},
                    {"videoSeconds", instant.videoSeconds},
                    {"fillRate", instant.fillRate},
                    {"alwaysFail", instant.alwaysFail},
                    {"closeWhenDone", instant.closeWhenDone}};
    json j = {{"taku", {{"standIn", standIn}}}};
    if (!engine::WriteFileAtomically(dataDir / SdkSettings::kFileName, j.dump()).ok)
        engine::Log::Error("content: SDK settings could not be written to {}", dataDir.string());
}

}  // namespace content
