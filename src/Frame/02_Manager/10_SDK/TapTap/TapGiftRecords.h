#pragma once
// The gift-code service's response records, read by field name: a missing or mistyped
// member keeps its default. MTapSDK names them as its own nested types.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace VeskStudio::Frame::_02_Manager {

struct ContentObj {
    std::string name;
    int32_t number = 0;
};

struct Custom {
    std::vector<std::string> seasons;
};

struct TapGiftJsonData {
    std::string activity_id;
    std::string content;
    std::vector<ContentObj> content_obj;
    std::string nonce_str;
    std::string sign;
    int64_t timestamp = 0;
    bool success = false;
    int32_t error = 0;
    std::string c_sign;
    Custom custom;
};

struct TapGiftErrorInfo {
    std::string dev_message;
    std::string hint;
};

struct TapGiftErrorResponse {
    int32_t error = 0;
    std::string message;
    std::optional<TapGiftErrorInfo> info;

    /// The hint for the player; empty when there is none.
    std::string GetErrorMessage() const { return info ? info->hint : std::string(); }
};

/// None when the text is not a JSON object.
std::optional<TapGiftJsonData> ParseTapGiftJsonData(std::string_view text);
std::optional<TapGiftErrorResponse> ParseTapGiftErrorResponse(std::string_view text);

}  // namespace VeskStudio::Frame::_02_Manager
