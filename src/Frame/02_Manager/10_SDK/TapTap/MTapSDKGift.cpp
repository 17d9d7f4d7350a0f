// MTapSDK's gift-code request: signed, sent over HTTPS off the main thread, answered on it.

#include "Frame/02_Manager/10_SDK/TapTap/MTapSDK.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Sha1.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace VeskStudio::Frame::_02_Manager {

namespace {

// A tick is 100 nanoseconds.
constexpr int64_t kTicksPerSecond = 10'000'000;

/// Letters, digits, dots and hyphens, with an optional port: nothing that could carry a
/// user, a path or a second URL into the request.
bool IsPlainHost(const std::string& host) {
    // The length limit applies to the whole string, port included.
    if (host.empty() || host.size() > 253) return false;
    // Splits at the first colon: "host:8443" gives "host" and "8443". With "a:b:1" the port part
    // is "b:1", which fails the digit test, and "host:" fails because its port is empty.
    const size_t colon = host.find(':');
    const std::string name = host.substr(0, colon);
    const bool nameOk = !name.empty() && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-';
    });
    if (colon == std::string::npos) return nameOk;
    const std::string port = host.substr(colon + 1);
    return nameOk && !port.empty() && port.size() <= 5 &&
           std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Whole seconds since the Unix epoch; 25,000,000 ticks after it give 2, as the division drops the
// remainder.
int32_t NowSeconds() {
    const int64_t ticks = engine::Clock::UtcNowTicks() - engine::DateTime::UnixEpochTicks;
    return static_cast<int32_t>(ticks / kTicksPerSecond);  // truncated to 32 bits on purpose
}

}  // namespace

// An empty result is the signal on which RedeemGiftCode gives up without sending.
std::string MTapSDK::apiUrl() const {
    if (!IsPlainHost(giftServiceHost)) return {};
    return "https://" + giftServiceHost + kGiftPath;
}

// Hashes the decimal timestamp, the nonce and the client id joined without separators: 12, "ab"
// and "c" hash "12abc". Changing the order or the number format changes the signature.
std::string MTapSDK::GetSign(int32_t timestamp, const std::string& nonce,
                             const std::string& clientId) {
    return engine::Sha1Hex(std::to_string(timestamp) + nonce + clientId);
}

std::string MTapSDK::GiftRequestBody(const std::string& clientId, const std::string& code,
                                     const std::string& userId, const std::string& nonce,
                                     int32_t timestamp, const std::string& sign) {
    // ordered_json keeps members in insertion order, whereas the plain json type would sort them
    // by key, so the order of the assignments below is the order sent.
    nlohmann::ordered_json body;
    body["client_id"] = clientId;
    body["gift_code"] = code;
    body["character_id"] = userId;
    body["nonce_str"] = nonce;
    body["timestamp"] = timestamp;
    body["sign"] = sign;
    // Invalid UTF-8 in a code is replaced rather than thrown on.
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void MTapSDK::RedeemGiftCode(const std::string& code) {
    const std::string userId = engine::Prefs::GetString(_01_Base::GameConst::UserId);
    if (userId.empty()) return;
    const std::string url = apiUrl();
    if (url.empty()) {
        // Warns once per object; later calls without a usable host return silently.
        if (!loggedMissingHost_)
            engine::Log::Warning("VeskFramework: no gift-code service is set; no request sent");
        loggedMissingHost_ = true;
        return;
    }
    StartRoutine(GiftRequest(code, userId, url));
}

// The strings are taken by value because the routine outlives RedeemGiftCode, whose locals are
// gone while the request is still pending.
engine::Routine MTapSDK::GiftRequest(std::string code, std::string userId, std::string url) {
    // The clock is read once, so the signature and the body carry the same timestamp.
    const int32_t timestamp = NowSeconds();
    const std::string sign = GetSign(timestamp, nonceStr, ClientId);
    std::string body = GiftRequestBody(ClientId, code, userId, nonceStr, timestamp, sign);
    engine::HttpOptions options;
    options.caBundlePath = caBundlePath;
    std::shared_ptr<engine::HttpRequest> request =
        engine::HttpRequest::Post(std::move(url), contentType, std::move(body), options);
    // Named, not a temporary: g++ 12 destroys a temporary awaited here twice.
    engine::Until answered{[request] { return request->done(); }};
    co_await answered;
    const engine::HttpResponse& response = request->response();
    if (!response.completed)
        engine::Log::Warning("VeskFramework: gift request failed: {}", response.error);
    // A request that did not complete still produces a failure event. Any completed status below
    // 400 counts as success here, so 302 passes and 404 does not.
    RaiseGiftResult(response.completed && response.status < 400, response.body);
}

// Success needs both a good status and a body that parses as an object; a 200 with the body "ok"
// falls through to OnGiftFail. The record's own success and error fields are passed on untested,
// so listeners must look at them.
void MTapSDK::RaiseGiftResult(bool succeeded, const std::string& body) {
    EventManager* bus = EventManager::Instance.Get();
    if (!bus) return;
    if (succeeded) {
        if (std::optional<TapGiftJsonData> data = ParseTapGiftJsonData(body)) {
            bus->EventTrigger<TapGiftJsonData>(SDKConst::OnGiftSuccess, *data);
            return;
        }
        // A success status without a readable record is not reported as a success.
        engine::Log::Warning("VeskFramework: gift response is not a JSON object");
    }
    // The payload is an empty optional when the body is not a JSON object, as with a plain-text
    // error page, so listeners must check it before reading.
    bus->EventTrigger<std::optional<TapGiftErrorResponse>>(SDKConst::OnGiftFail,
                                                           ParseTapGiftErrorResponse(body));
}

}  // namespace VeskStudio::Frame::_02_Manager
