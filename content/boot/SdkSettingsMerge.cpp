// The settings from their JSON: no files and no log here, so the fuzzer drives it as is.

#include "content/boot/SdkSettings.h"

#include <stdexcept>
#include <vector>

namespace content {

namespace {

using engine::json::Json;

/// A member that does not fit: where it is (a JSON pointer, "/taku/appKey") and why.
struct SettingsError : std::runtime_error {
    SettingsError(std::string pointer, const std::string& why)
        : std::runtime_error(why), pointer(std::move(pointer)) {}
    std::string pointer;
};

/// A member of `object`, which sits at `where`; the shipped value stands in when it is absent.
const Json& Member(const Json& object, const std::string& where, const char* key) {
    if (!object.is_object())
        throw SettingsError(where,
                            "\"" + where.substr(where.rfind('/') + 1) + "\" must be an object");
    if (!object.contains(key))
        throw SettingsError(where + "/" + key, std::string("misses \"") + key + "\"");
    return object.at(key);
}

std::string Text(const Json& object, const std::string& where, const char* key) {
    const Json& v = Member(object, where, key);
    if (!v.is_string())
        throw SettingsError(where + "/" + key, std::string("\"") + key + "\" must be a string");
    return v.get<std::string>();
}

bool Flag(const Json& object, const std::string& where, const char* key) {
    const Json& v = Member(object, where, key);
    if (!v.is_boolean())
        throw SettingsError(where + "/" + key,
                            std::string("\"") + key + "\" must be true or false");
    return v.get<bool>();
}

float Number(const Json& object, const std::string& where, const char* key, float min, float max) {
    const Json& v = Member(object, where, key);
    // Compared as a double: narrowing one outside float's range is undefined.
    const double value = v.is_number() ? v.get<double>() : min - 1.0;
    if (!(value >= min && value <= max))
        throw SettingsError(where + "/" + key,
                            std::string("\"") + key + "\" must be a number in range");
    return static_cast<float>(value);
}

taptap::ScriptedLogin Script(const Json& object, const std::string& where) {
    const std::string text = Text(object, where, "scriptedLogin");
    if (text.empty()) return taptap::ScriptedLogin::Prompt;
    if (text == "account") return taptap::ScriptedLogin::Account;
    if (text == "none") return taptap::ScriptedLogin::NoAccount;
    if (text == "cancel") return taptap::ScriptedLogin::Cancel;
    if (text == "fail") return taptap::ScriptedLogin::Fail;
    throw SettingsError(
        where + "/scriptedLogin",
        "\"scriptedLogin\" must be \"\", \"account\", \"none\", \"cancel\" or \"fail\"");
}

/// The list stands or falls whole: one bad account gives way to the shipped list.
std::vector<taptap::Account> Accounts(const Json& object, const std::string& where) {
    const std::string at = where + "/accounts";
    const Json& list = Member(object, where, "accounts");
    if (!list.is_array() || list.size() > 16)
        throw SettingsError(at, "\"accounts\" must be a short list");
    std::vector<taptap::Account> accounts;
    try {
        for (const Json& a : list)
            accounts.push_back(
                {Text(a, at, "name"), Text(a, at, "openId"), Text(a, at, "unionId")});
    } catch (const SettingsError& e) {
        throw SettingsError(at, std::string("\"accounts\": ") + e.what());
    }
    return accounts;
}

void ReadTapTap(const Json& j, SdkSettings& s) {
    const Json& tap = Member(j, "", "taptap");
    const Json& standIn = Member(tap, "/taptap", "standIn");
    s.tapClientId = Text(tap, "/taptap", "ClientId");
    s.tapClientSecretToken = Text(tap, "/taptap", "ClientSecretToken");
    s.tapDebug = Flag(tap, "/taptap", "IsDebug");
    s.tapGiftHost = Text(tap, "/taptap", "giftHost");
    s.tapNonceStr = Text(tap, "/taptap", "nonceStr");
    s.tapCaBundle = Text(tap, "/taptap", "caBundle");
    const std::string in = "/taptap/standIn";
    s.tapStandIn.accounts = Accounts(standIn, in);
    s.tapStandIn.scriptedLogin = Script(standIn, in);
    s.tapStandIn.answerDelaySeconds = Number(standIn, in, "answerDelaySeconds", 0.0f, 60.0f);
    s.tapStandIn.complianceCode =
        static_cast<int>(Number(standIn, in, "complianceCode", -1000000.0f, 1000000.0f));
}

SdkSettings Read(const Json& j) {
    const Json& taku = Member(j, "", "taku");
    const Json& standIn = Member(taku, "/taku", "standIn");
    const std::string in = "/taku/standIn";
    SdkSettings s;
    s.takuAppId = Text(taku, "/taku", "appId");
    s.takuAppKey = Text(taku, "/taku", "appKey");
    s.takuDebug = Flag(taku, "/taku", "isDebug");
    s.takuStandIn.loadDelaySeconds = Number(standIn, in, "loadDelaySeconds", 0.0f, 3600.0f);
    s.takuStandIn.videoSeconds = Number(standIn, in, "videoSeconds", 0.0f, 600.0f);
    s.takuStandIn.fillRate = Number(standIn, in, "fillRate", 0.0f, 1.0f);
    s.takuStandIn.alwaysFail = Flag(standIn, in, "alwaysFail");
    s.takuStandIn.closeWhenDone = Flag(standIn, in, "closeWhenDone");
    ReadTapTap(j, s);
    return s;
}

/// Puts the shipped value back where the laid one did not fit: at `pointer`, or at the
/// first folder on the way to it that is not an object any more.
void RestoreShipped(Json& merged, const Json& defaults, const std::string& pointer) {
    std::string at;
    size_t from = 1;
    while (from <= pointer.size()) {
        const size_t end = std::min(pointer.find('/', from), pointer.size());
        at += "/" + pointer.substr(from, end - from);
        const Json::json_pointer here(at);
        const bool last = end == pointer.size();
        if (last || !merged.contains(here) || !merged.at(here).is_object()) {
            merged[here] = defaults.at(here);
            return;
        }
        from = end + 1;
    }
}

}  // namespace

std::optional<SdkSettings> MergeSdkSettings(Json defaults, const Json& deployment,
                                            std::string& error) {
    error.clear();
    if (!defaults.is_object()) {
        error = "is not a JSON object";
        return std::nullopt;
    }
    try {
        Read(defaults);
    } catch (const SettingsError& e) {
        error = e.what();
        return std::nullopt;
    }
    Json merged = defaults;
    if (deployment.is_object()) {
        merged.merge_patch(deployment);
    } else {
        error = "is not a JSON object";
        return Read(defaults);
    }
    // Each member that does not fit gives way to its shipped value; every pass mends one,
    // so a file of N members takes at most N passes, and the shipped values always read.
    for (size_t passes = 0;; ++passes) {
        try {
            return Read(merged);
        } catch (const SettingsError& e) {
            error += (error.empty() ? "" : "; ") + std::string(e.what());
            if (passes > 64) return Read(defaults);
            RestoreShipped(merged, defaults, e.pointer);
        }
    }
}

}  // namespace content
