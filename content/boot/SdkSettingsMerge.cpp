// The settings from their JSON: no files and no log here, so the fuzzer drives it as is.

#include "content/boot/SdkSettings.h"

#include <stdexcept>
#include <vector>

namespace content {

namespace {

using engine::json::Json;

struct SettingsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

const Json& Member(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key))
        throw SettingsError(std::string("misses \"") + key + "\"");
    return object.at(key);
}

std::string Text(const Json& object, const char* key) {
    const Json& v = Member(object, key);
    if (!v.is_string()) throw SettingsError(std::string("\"") + key + "\" must be a string");
    return v.get<std::string>();
}

bool Flag(const Json& object, const char* key) {
    const Json& v = Member(object, key);
    if (!v.is_boolean()) throw SettingsError(std::string("\"") + key + "\" must be true or false");
    return v.get<bool>();
}

float Number(const Json& object, const char* key, float min, float max) {
    const Json& v = Member(object, key);
    // Compared as a double: narrowing one outside float's range is undefined.
    const double value = v.is_number() ? v.get<double>() : min - 1.0;
    if (!(value >= min && value <= max))
        throw SettingsError(std::string("\"") + key + "\" must be a number in range");
    return static_cast<float>(value);
}

taptap::ScriptedLogin Script(const Json& object) {
    const std::string text = Text(object, "scriptedLogin");
    if (text.empty()) return taptap::ScriptedLogin::Prompt;
    if (text == "account") return taptap::ScriptedLogin::Account;
    if (text == "none") return taptap::ScriptedLogin::NoAccount;
    if (text == "cancel") return taptap::ScriptedLogin::Cancel;
    if (text == "fail") return taptap::ScriptedLogin::Fail;
    throw SettingsError(
        "\"scriptedLogin\" must be \"\", \"account\", \"none\", \"cancel\" or \"fail\"");
}

std::vector<taptap::Account> Accounts(const Json& object) {
    const Json& list = Member(object, "accounts");
    if (!list.is_array() || list.size() > 16)
        throw SettingsError("\"accounts\" must be a short list");
    std::vector<taptap::Account> accounts;
    for (const Json& a : list)
        accounts.push_back({Text(a, "name"), Text(a, "openId"), Text(a, "unionId")});
    return accounts;
}

void ReadTapTap(const Json& j, SdkSettings& s) {
    const Json& tap = Member(j, "taptap");
    const Json& standIn = Member(tap, "standIn");
    s.tapClientId = Text(tap, "ClientId");
    s.tapClientSecretToken = Text(tap, "ClientSecretToken");
    s.tapDebug = Flag(tap, "IsDebug");
    s.tapGiftHost = Text(tap, "giftHost");
    s.tapNonceStr = Text(tap, "nonceStr");
    s.tapCaBundle = Text(tap, "caBundle");
    s.tapStandIn.accounts = Accounts(standIn);
    s.tapStandIn.scriptedLogin = Script(standIn);
    s.tapStandIn.answerDelaySeconds = Number(standIn, "answerDelaySeconds", 0.0f, 60.0f);
    s.tapStandIn.complianceCode =
        static_cast<int>(Number(standIn, "complianceCode", -1000000.0f, 1000000.0f));
}

SdkSettings Read(const Json& j) {
    const Json& taku = Member(j, "taku");
    const Json& standIn = Member(taku, "standIn");
    SdkSettings s;
    s.takuAppId = Text(taku, "appId");
    s.takuAppKey = Text(taku, "appKey");
    s.takuDebug = Flag(taku, "isDebug");
    s.takuStandIn.loadDelaySeconds = Number(standIn, "loadDelaySeconds", 0.0f, 3600.0f);
    s.takuStandIn.videoSeconds = Number(standIn, "videoSeconds", 0.0f, 600.0f);
    s.takuStandIn.fillRate = Number(standIn, "fillRate", 0.0f, 1.0f);
    s.takuStandIn.alwaysFail = Flag(standIn, "alwaysFail");
    s.takuStandIn.closeWhenDone = Flag(standIn, "closeWhenDone");
    ReadTapTap(j, s);
    return s;
}

}  // namespace

std::optional<SdkSettings> MergeSdkSettings(Json defaults, const Json& deployment,
                                            std::string& error) {
    if (!defaults.is_object() || !deployment.is_object()) {
        error = "is not a JSON object";
        return std::nullopt;
    }
    try {
        defaults.merge_patch(deployment);
        return Read(defaults);
    } catch (const SettingsError& e) {
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace content
