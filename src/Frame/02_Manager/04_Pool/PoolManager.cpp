#include "Frame/02_Manager/04_Pool/PoolManager.h"

#include "engine/scene/Lifecycle.h"

#include <cxxabi.h>

#include <cstdlib>

namespace VeskStudio::Frame::_02_Manager {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // A failed demangle falls back to the raw type name; free accepts the null pointer left in
    // that case.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return name;
}

engine::GameObject* PoolManager::GetGameObject(const engine::Prefab& prefab,
                                               engine::GameObject* parent) {
    auto it = gameObjectPoolDataDic.find(prefab.name);
    if (it != gameObjectPoolDataDic.end() && !it->second.poolQueue.empty())
        if (engine::GameObject* parked = it->second.GetObj(parent)) return parked;
    return engine::Instantiate(prefab, parent ? parent->transform() : nullptr);
}

void PoolManager::PushGameObject(engine::GameObject* obj) {
    // One pushed from a dying hierarchy's hooks (a panel returning its rows as it goes) has
    // had its hooks run already: parked, it would come back with behaviours that never run.
    if (obj->isBeingDestroyed()) return;
    auto it = gameObjectPoolDataDic.find(obj->name);
    if (it != gameObjectPoolDataDic.end()) {
        it->second.PushObj(obj);
        return;
    }
    gameObjectPoolDataDic.emplace(obj->name, _01_Base::GameObjectPoolData(obj, PoolRoot.Get()));
}

bool PoolManager::CheckGameObjectCache(const engine::Prefab& prefab) const {
    auto it = gameObjectPoolDataDic.find(prefab.name);
    return it != gameObjectPoolDataDic.end() && !it->second.poolQueue.empty();
}

engine::GameObject* PoolManager::CheckCacheAndLoadGameObject(const std::string& path,
                                                             engine::GameObject* parent) {
    std::string name = path.substr(path.find_last_of('/') + 1);
    auto it = gameObjectPoolDataDic.find(name);
    if (it == gameObjectPoolDataDic.end() || it->second.poolQueue.empty()) return nullptr;
    return it->second.GetObj(parent);
}

void PoolManager::ClearGameObject(const std::string& name) {
    if (!PoolRoot) return;
    engine::GameObject* folder = nullptr;
    // Skips a folder already being destroyed, which may still be listed beside a newer one of the
    // same name.
    for (const auto& child : PoolRoot->children())
        if (child->name == name && !child->isBeingDestroyed()) {
            folder = child.get();
            break;
        }
    if (!folder) return;
    engine::Destroy(folder);
    gameObjectPoolDataDic.erase(name);
}

void PoolManager::Clear(bool clearGameObject, bool clearCObject) {
    if (clearGameObject) {
        if (PoolRoot)
            for (const auto& child : PoolRoot->children()) engine::Destroy(child.get());
        gameObjectPoolDataDic.clear();
    }
    if (clearCObject) ObjectPoolDataDic.clear();
}

}  // namespace VeskStudio::Frame::_02_Manager
