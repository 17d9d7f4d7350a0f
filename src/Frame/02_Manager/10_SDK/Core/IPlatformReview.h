#pragma once
// IPlatformReview: opens the store's review page.

#include "Frame/02_Manager/10_SDK/Core/IBaseSDK.h"

namespace VeskStudio::Frame::_02_Manager::_10_SDK::Core::Interface {

class IPlatformReview : public virtual _02_Manager::IBaseSDK {
  public:
    virtual void StartReview() = 0;
};

}  // namespace VeskStudio::Frame::_02_Manager::_10_SDK::Core::Interface
