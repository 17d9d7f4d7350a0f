/*
 * Runs the waiting jobs as routines: one suspends on the load request itself, the other checks
 * unload progress once per frame.
 */
#include "Frame/02_Manager/03_Res/ResManager.h"

namespace VeskStudio::Frame::_02_Manager {

engine::Routine ResManager::DoLoadAsync(std::shared_ptr<engine::ResourceRequest> request,
                                        std::function<void(void*)> deliver) {
    // The raw asset is read only after this wait; the deliver wrapper made in LoadAsync casts it
    // back to T.
    co_await std::shared_ptr<engine::AsyncOperation>(request);
    deliver(request->rawAsset());
}

engine::Routine ResManager::DoUnloadUnusedAssets(std::function<void()> callBack) {
    auto op = engine::Resources::UnloadUnusedAssets();
    while (op->progress() < 1.0f) co_await engine::NextFrame{};
    if (callBack) callBack();
}

void ResManager::UnloadUnusedAssets(std::function<void()> callBack) {
    StartRoutine(DoUnloadUnusedAssets(std::move(callBack)));
}

}  // namespace VeskStudio::Frame::_02_Manager
