#pragma once
// IDeviceSDK: vibration and a key-value store of a host platform. No wrapper of this game
// implements it.

#include "Frame/02_Manager/10_SDK/Core/IBaseSDK.h"

#include <cstdint>
#include <string>

namespace VeskStudio::Frame::_02_Manager {

class IDeviceSDK : public virtual IBaseSDK {
  public:
    virtual void ShortVibrate() = 0;
    virtual void LongVibrate() = 0;
    virtual void Vibrate(int32_t durationValue) = 0;
    virtual std::string GetString(const std::string& key) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual int32_t GetInt(const std::string& key) = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
};

}  // namespace VeskStudio::Frame::_02_Manager
