// A deployment "sdk_settings.json" laid over the shipped defaults, as the game does at
// start: any bytes are refused with a reason or give settings within their ranges, never
// a crash. The nesting scan must never count less than the parser builds, since it is all
// that keeps the recursive merge from running off the stack.

#include "content/boot/SdkSettings.h"
#include "engine/serialization/Json.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using engine::json::Json;

const Json& Shipped() {
    static const Json shipped = [] {
        std::ifstream in(BEADMERGE_SHIPPED_SDK_SETTINGS, std::ios::binary);
        const std::string text(std::istreambuf_iterator<char>(in), {});
        std::optional<Json> json = engine::json::Parse(text);
        if (!json) std::abort();
        return std::move(*json);
    }();
    return shipped;
}

/// The parsed value's depth, walked with a stack of our own.
size_t DepthOf(const Json& root) {
    size_t deepest = 0;
    std::vector<std::pair<const Json*, size_t>> pending{{&root, 0}};
    while (!pending.empty()) {
        auto [value, depth] = pending.back();
        pending.pop_back();
        if (!value->is_structured()) continue;
        deepest = std::max(deepest, depth + 1);
        for (const Json& child : *value) pending.emplace_back(&child, depth + 1);
    }
    return deepest;
}

bool InRange(float value, float min, float max) {
    return value >= min && value <= max;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > content::kSdkSettingsLimits.maxBytes) return 0;  // refused before reading
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    const std::optional<Json> deployment =
        engine::json::Parse(text, &error, content::kSdkSettingsLimits.maxDepth);
    if (!deployment) return 0;
    if (DepthOf(*deployment) > engine::json::NestingDepth(text)) std::abort();

    const std::optional<content::SdkSettings> settings =
        content::MergeSdkSettings(Shipped(), *deployment, error);
    if (!settings) {
        if (error.empty()) std::abort();
        return 0;
    }
    const taku::StandInSettings& s = settings->takuStandIn;
    if (!InRange(s.loadDelaySeconds, 0.0f, 3600.0f) || !InRange(s.videoSeconds, 0.0f, 600.0f) ||
        !InRange(s.fillRate, 0.0f, 1.0f))
        std::abort();
    return 0;
}
