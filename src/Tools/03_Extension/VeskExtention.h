#pragma once
// Helpers usable from anywhere: per-frame callbacks through MonoManager, and returning
// objects to the pools. The object argument of the per-frame helpers is not used.

#include "engine/core/Delegate.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Component;
}  // namespace engine

namespace VeskStudio::Tools {

class VeskExtention {
  public:
    using Callback = engine::Delegate<void()>;

    static void AddUpdate(const void* obj, Callback callback);
    static void AddFixedUpdate(const void* obj, Callback callback);
    static void AddLateUpdate(const void* obj, Callback callback);
    static void RemoveUpdate(const void* obj, const Callback& callback);
    static void RemoveFixedUpdate(const void* obj, const Callback& callback);
    static void RemoveLateUpdate(const void* obj, const Callback& callback);

    static void GameObjectPushPool(engine::GameObject* go);
    static void GameObjectPushPool(engine::Component* component);
    template <class T>
    static void ObjectPushPool(std::unique_ptr<T> obj);

    /// Element by element, in order, by the elements' own equality. False when `other` is
    /// absent or of another length; two empty arrays are equal.
    template <class T>
    static bool ArraryEquals(const std::vector<T>& objs, const std::vector<T>* other) {
        if (!other || objs.size() != other->size()) return false;
        for (size_t i = 0; i < objs.size(); ++i)
            if (!(objs[i] == (*other)[i])) return false;
        return true;
    }
};

}  // namespace VeskStudio::Tools

#include "Frame/02_Manager/04_Pool/PoolManager.h"

template <class T>
void VeskStudio::Tools::VeskExtention::ObjectPushPool(std::unique_ptr<T> obj) {
    Frame::_02_Manager::PoolManager::Instance->PushObject(std::move(obj));
}
