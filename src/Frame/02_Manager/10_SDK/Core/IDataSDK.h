#pragma once
// IDataSDK: reports analytics events. No wrapper of this game implements it.

#include "Frame/02_Manager/10_SDK/Core/IBaseSDK.h"

#include <any>
#include <map>
#include <string>

namespace VeskStudio::Frame::_02_Manager {

class IDataSDK : public virtual IBaseSDK {
  public:
    virtual void ReportEventData(const std::string& eventName,
                                 const std::map<std::string, std::any>& data) = 0;
};

}  // namespace VeskStudio::Frame::_02_Manager
