#include "Frame/01_Base/02_Pool/GameObjectPoolData.h"

#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"

namespace VeskStudio::Frame::_01_Base {

GameObjectPoolData::GameObjectPoolData(engine::GameObject* first, engine::GameObject* poolRoot) {
    fatherObj = engine::GameObject::Create(first->name, poolRoot ? poolRoot->transform() : nullptr);
    PushObj(first);
}

void GameObjectPoolData::PushObj(engine::GameObject* obj) {
    // Applies under the old parent; the move below keeps world placement, so the local position
    // under the folder may not be zero.
    obj->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    poolQueue.emplace_back(obj);
    obj->transform()->SetParent(fatherObj->transform(), true);
    obj->SetActive(false);
}

engine::GameObject* GameObjectPoolData::GetObj(engine::GameObject* parent) {
    // An entry destroyed behind the pool's back is dropped rather than handed out.
    engine::GameObject* obj = nullptr;
    while (!obj && !poolQueue.empty()) {
        obj = poolQueue.front().Get();
        poolQueue.pop_front();
        if (obj && obj->isBeingDestroyed()) obj = nullptr;
    }
    if (!obj) return nullptr;
    obj->SetActive(true);
    obj->transform()->SetParent(parent ? parent->transform() : nullptr, true);
    if (!parent) engine::Engine::Current().scenes().MoveToActiveScene(obj);
    return obj;
}

}  // namespace VeskStudio::Frame::_01_Base
