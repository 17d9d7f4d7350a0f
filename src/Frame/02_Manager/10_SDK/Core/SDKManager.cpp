#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

#include <memory>

namespace VeskStudio::Frame::_02_Manager {

void SDKManager::Init() {
    ManagerBase<SDKManager>::Init();
    CollectSDKs();
    StartRoutine(InitSDKs());
}

void SDKManager::CollectSDKs() {
    engine::Transform* root = sdkRoot.Get();
    if (!root) return;
    for (int i = 0; i < root->childCount(); ++i) {
        auto* sdk = root->GetChild(i)->gameObject()->GetComponent<IBaseSDK>();
        if (sdk) _sdks.emplace_back(dynamic_cast<engine::Component*>(sdk));
    }
}

engine::Routine SDKManager::InitSDKs() {
    std::vector<engine::Ref<engine::Component>> sdks = _sdks;
    for (const engine::Ref<engine::Component>& ref : sdks) {
        auto* sdk = dynamic_cast<IBaseSDK*>(ref.Get());
        if (!sdk) continue;
        // Shared, so a callback that comes after this routine has ended writes safely.
        auto done = std::make_shared<bool>(false);
        sdk->Initialize([done] { *done = true; });
        // A named wait: g++ 12 destroys a temporary inside co_await twice.
        engine::Until called{[done] { return *done; }};
        co_await std::move(called);
    }
}

void SDKManager::LogMissingSdk() {
    engine::Log::Error("{}", kMissingSdkMessage);
}

}  // namespace VeskStudio::Frame::_02_Manager
