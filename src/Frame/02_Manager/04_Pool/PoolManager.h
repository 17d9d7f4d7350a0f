#pragma once
// PoolManager: parks dropped scene objects (by name) and plain objects (by type) and hands
// them out again instead of making new ones.

#include "Frame/01_Base/02_Pool/GameObjectPoolData.h"
#include "Frame/01_Base/02_Pool/ObjectPoolData.h"
#include "Frame/02_Manager/ManagerBase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <map>
#include <memory>
#include <string>
#include <typeinfo>

namespace VeskStudio::Frame::_02_Manager {

/// The namespace-qualified name of a type, the key of its plain-object pool.
std::string FullTypeName(const std::type_info& type);

class PoolManager : public ManagerBase<PoolManager> {
  public:
    /// The oldest parked copy of `prefab`, or a new one named like it, under `parent`.
    engine::GameObject* GetGameObject(const engine::Prefab& prefab,
                                      engine::GameObject* parent = nullptr);
    template <class T>
    T* GetGameObject(const engine::Prefab& prefab, engine::GameObject* parent = nullptr) {
        engine::GameObject* go = GetGameObject(prefab, parent);
        return go ? go->GetComponent<T>() : nullptr;
    }
    /// Parks `obj` in the pool named like it, making that pool on first use.
    void PushGameObject(engine::GameObject* obj);

    /// The oldest parked T, or a new one.
    template <class T>
    std::unique_ptr<T> GetObject() {
        auto it = ObjectPoolDataDic.find(FullTypeName(typeid(T)));
        if (it == ObjectPoolDataDic.end() || it->second.poolQueue.empty())
            return std::make_unique<T>();
        return it->second.GetObj().Take<T>();
    }
    /// Parks `obj` under the name of its run-time type, as it is (not reset).
    template <class T>
    void PushObject(std::unique_ptr<T> obj) {
        if (!obj) return;
        std::string key = FullTypeName(typeid(*obj));
        ObjectPoolDataDic[key].PushObj(_01_Base::ObjectPoolData::Parked(std::move(obj)));
    }

    bool CheckGameObjectCache(const engine::Prefab& prefab) const;
    template <class T>
    bool CheckObjectCache() const {
        auto it = ObjectPoolDataDic.find(FullTypeName(typeid(T)));
        return it != ObjectPoolDataDic.end() && !it->second.poolQueue.empty();
    }
    /// The oldest object parked under the last segment of `path`, or null; loads nothing.
    engine::GameObject* CheckCacheAndLoadGameObject(const std::string& path,
                                                    engine::GameObject* parent = nullptr);

    void ClearGameObject(const std::string& name);
    void ClearGameObject(engine::GameObject* go) { ClearGameObject(go->name); }
    template <class T>
    void ClearObject() {
        ClearObject(typeid(T));
    }
    void ClearObject(const std::type_info& type) { ObjectPoolDataDic.erase(FullTypeName(type)); }
    void Clear(bool clearGameObject, bool clearCObject);

    engine::Ref<engine::GameObject> PoolRoot;
    std::map<std::string, _01_Base::GameObjectPoolData> gameObjectPoolDataDic;
    std::map<std::string, _01_Base::ObjectPoolData> ObjectPoolDataDic;
};

}  // namespace VeskStudio::Frame::_02_Manager
