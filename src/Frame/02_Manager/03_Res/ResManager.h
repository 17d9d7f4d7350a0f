#pragma once
// ResManager: loads assets by resource path, at once or over a frame.

#include "Frame/02_Manager/ManagerBase.h"
#include "engine/resources/Resources.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Transform;
}

namespace VeskStudio::Frame::_02_Manager {

class ResManager : public ManagerBase<ResManager> {
  public:
    /// The asset at `path` as a T, or null. `parent` is not used.
    template <class T>
    T* Load(const std::string& path, engine::Transform* parent = nullptr) {
        (void)parent;
        return engine::Resources::Load<T>(path);
    }

    template <class T>
    std::vector<T*> LoadAll(const std::string& path) {
        return engine::Resources::LoadAll<T>(path);
    }

    /// Calls `callBack` once the load completes, with null when there is no T at `path`.
    template <class T>
    void LoadAsync(const std::string& path, std::function<void(T*)> callBack = {},
                   engine::Transform* parent = nullptr) {
        (void)parent;
        StartRoutine(DoLoadAsync(engine::Resources::LoadAsync<T>(path),
                                 [cb = std::move(callBack)](void* asset) {
                                     if (cb) cb(static_cast<T*>(asset));
                                 }));
    }

    void UnloadUnusedAssets(std::function<void()> callBack = {});

  private:
    static engine::Routine DoLoadAsync(std::shared_ptr<engine::ResourceRequest> request,
                                       std::function<void(void*)> deliver);
    static engine::Routine DoUnloadUnusedAssets(std::function<void()> callBack);
};

}  // namespace VeskStudio::Frame::_02_Manager
