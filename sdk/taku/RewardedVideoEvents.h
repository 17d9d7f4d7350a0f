#pragma once
// The rewarded-video notifications. Each carries the placement identifier; all arrive on
// the main thread, from the frame, never inside the call that caused them.
//
//   taku::AdNetwork::Events().onReward.Add(engine::Bind(this, &MTakuSDK::OnReward));

#include "engine/core/Delegate.h"

#include <string>

namespace taku {

struct RewardedVideoEvents {
    using List = engine::MulticastList<const std::string&>;
    List onLoaded;
    List onLoadFailed;
    List onVideoStarted;
    List onVideoEnded;
    List onPlayFailed;
    List onClicked;
    /// Once per video watched to its end.
    List onReward;
    List onClosed;
};

}  // namespace taku
