#include "Tools/03_Extension/VeskExtention.h"

#include "Frame/02_Manager/01_Mono/MonoManager.h"

namespace VeskStudio::Tools {

using Frame::_02_Manager::MonoManager;
using Frame::_02_Manager::PoolManager;

void VeskExtention::AddUpdate(const void*, Callback callback) {
    if (MonoManager* hub = MonoManager::Instance.Get()) hub->AddUpdateListener(std::move(callback));
}
void VeskExtention::AddFixedUpdate(const void*, Callback callback) {
    if (MonoManager* hub = MonoManager::Instance.Get())
        hub->AddFixedUpdateListener(std::move(callback));
}
void VeskExtention::AddLateUpdate(const void*, Callback callback) {
    if (MonoManager* hub = MonoManager::Instance.Get())
        hub->AddLateUpdateListener(std::move(callback));
}
void VeskExtention::RemoveUpdate(const void*, const Callback& callback) {
    // Quietly: owners leaving at shutdown may outlive the hub.
    if (MonoManager* hub = MonoManager::Instance.Get()) hub->RemoveUpdateListener(callback);
}
void VeskExtention::RemoveFixedUpdate(const void*, const Callback& callback) {
    // Quietly: owners leaving at shutdown may outlive the hub.
    if (MonoManager* hub = MonoManager::Instance.Get()) hub->RemoveFixedUpdateListener(callback);
}
void VeskExtention::RemoveLateUpdate(const void*, const Callback& callback) {
    // Quietly: owners leaving at shutdown may outlive the hub.
    if (MonoManager* hub = MonoManager::Instance.Get()) hub->RemoveLateUpdateListener(callback);
}

void VeskExtention::GameObjectPushPool(engine::GameObject* go) {
    PoolManager::Instance->PushGameObject(go);
}

// Pools the whole object the component sits on, not the component alone.
void VeskExtention::GameObjectPushPool(engine::Component* component) {
    PoolManager::Instance->PushGameObject(component->gameObject());
}

}  // namespace VeskStudio::Tools
