#pragma once
// IAuthSDK: account login and the age-compliance check of the publisher platform.

#include "Frame/02_Manager/10_SDK/Core/IBaseSDK.h"

namespace VeskStudio::Frame::_02_Manager {

class IAuthSDK : public virtual IBaseSDK {
  public:
    virtual bool CheckLoginStatus() = 0;
    virtual void StartLogin() = 0;
    virtual void StarCompliance() = 0;
    virtual void StartLogout() = 0;
};

}  // namespace VeskStudio::Frame::_02_Manager
