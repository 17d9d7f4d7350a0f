#pragma once
// SDKManager: finds the SDK wrappers on the direct children of sdkRoot, starts them one
// after another, and hands them out by capability:
//
//   if (auto* ads = SDKManager::Instance->GetSDK<IAdSDK>()) ads->ShowRewardedVideoAd(id);
//
// A wrapper that never calls back leaves the ones after it uninitialised (no time-out).

#include "Frame/02_Manager/10_SDK/Core/IBaseSDK.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConfigSo.h"
#include "Frame/02_Manager/ManagerBase.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace VeskStudio::Frame::_02_Manager {

class SDKManager : public ManagerBase<SDKManager> {
  public:
    static constexpr const char* kMissingSdkMessage =
        "未找到对应SDK，请检查SDKROOT是否挂载了对应SDK实现脚本";

    engine::Ref<engine::Transform> sdkRoot;
    const SDKConfigSo* sdkConfigFile = nullptr;
    /// The wrappers, in the order of sdkRoot's children; a destroyed one reads as null.
    std::vector<engine::Ref<engine::Component>> _sdks;

    void Init() override;

    /// The first wrapper implementing T; null (logged) when none does.
    template <class T>
    T* GetSDK() const {
        for (const engine::Ref<engine::Component>& sdk : _sdks)
            if (T* found = dynamic_cast<T*>(sdk.Get())) return found;
        LogMissingSdk();
        return nullptr;
    }

  private:
    void CollectSDKs();
    engine::Routine InitSDKs();
    static void LogMissingSdk();
};

}  // namespace VeskStudio::Frame::_02_Manager
