#pragma once
// IBaseSDK: what every outside-service wrapper does. The SDK manager starts the wrappers
// one after another; each calls `callback` exactly once when its start-up work is done.

#include <functional>

namespace VeskStudio::Frame::_02_Manager {

class IBaseSDK {
  public:
    virtual ~IBaseSDK() = default;
    virtual void Initialize(std::function<void()> callback) = 0;
};

}  // namespace VeskStudio::Frame::_02_Manager
