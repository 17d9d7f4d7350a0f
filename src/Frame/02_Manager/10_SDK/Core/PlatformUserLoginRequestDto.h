#pragma once
// A platform login request. Part of the layer's vocabulary; no endpoint takes it here.

#include <string>

namespace VeskStudio::Frame::_02_Manager {

struct PlatformUserLoginRequestDto {
    std::string Code;
    std::string ClickId;
    std::string AvatarUrl;
    std::string DisplayName;
    std::string Province;
    std::string City;
    std::string PhoneBrand;
    std::string PhoneModel;
    std::string AppName;
    std::string AppVersion;
};

}  // namespace VeskStudio::Frame::_02_Manager
