#pragma once
// IOfflineActivitySDK: offline activity tasks of a host platform. Each call is a timed
// routine that hands one result to `onComplete`. No wrapper of this game implements it.

#include "Frame/02_Manager/10_SDK/Core/IBaseSDK.h"
#include "engine/routine/Routine.h"

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace VeskStudio::Frame::_02_Manager {

class IOfflineActivitySDK : public virtual IBaseSDK {
  public:
    using OnComplete = std::function<void(std::any)>;
    virtual engine::Routine GetTaskConfigs(OnComplete onComplete) = 0;
    virtual engine::Routine BatchRecordOffline(std::string openid, std::vector<std::string> taskIds,
                                               OnComplete onComplete) = 0;
    virtual engine::Routine BatchClaimReward(std::string openid, std::vector<std::string> taskIds,
                                             OnComplete onComplete) = 0;
};

}  // namespace VeskStudio::Frame::_02_Manager
