#pragma once
// IGiftSDK: redeems a gift code with the publisher's service.

#include "Frame/02_Manager/10_SDK/Core/IBaseSDK.h"

#include <string>

namespace VeskStudio::Frame::_02_Manager {

class IGiftSDK : public virtual IBaseSDK {
  public:
    virtual void RedeemGiftCode(const std::string& code) = 0;
};

}  // namespace VeskStudio::Frame::_02_Manager
