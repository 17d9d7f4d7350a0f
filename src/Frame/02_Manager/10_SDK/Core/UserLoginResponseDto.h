#pragma once
// A platform login reply. Part of the layer's vocabulary; unused here.

#include <cstdint>
#include <string>

namespace VeskStudio::Frame::_02_Manager {

struct UserLoginResponseDto {
    std::string Token;
    int32_t ExpiresIn = 0;
    std::string OpenId;
    std::string SessionKey;
};

}  // namespace VeskStudio::Frame::_02_Manager
