#include "engine/scene/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float kAsyncStep = 0.3f;      ///< progress added per frame while "loading"
constexpr float kReadyProgress = 0.9f;  ///< then the scene is activated at the end of a frame
}  // namespace

SceneManager::SceneManager(Lifecycle& lifecycle)
    : lifecycle_(lifecycle),
      active_(std::make_unique<Scene>("")),
      persistent_(std::make_unique<Scene>("KeepAcrossScenes")) {}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, SceneBuilder builder) {
    builders_[name] = std::move(builder);
}

bool SceneManager::LoadScene(const std::string& name) {
    if (!Has(name)) {
        Log::Error("scene '{}' cannot be loaded: no scene of that name is registered", name);
        return false;
    }
    // One slot holds the request, so a second call in the same frame replaces the first.
    pendingScene_ = name;
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    if (!Has(name)) {
        Log::Error("scene '{}' cannot be loaded: no scene of that name is registered", name);
        return nullptr;
    }
    auto op = std::make_shared<AsyncOperation>();
    asyncLoads_.push_back({name, op});
    return op;
}

bool SceneManager::LoadSceneNow(const std::string& name) {
    if (!Has(name)) {
        Log::Error("scene '{}' cannot be loaded: no scene of that name is registered", name);
        return false;
    }
    Activate(name);
    return true;
}

void SceneManager::EndOfFrame() {
    for (size_t i = 0; i < asyncLoads_.size();) {
        AsyncLoad& load = asyncLoads_[i];
        if (load.operation->progress() + 1e-6f < kReadyProgress) {
            load.operation->SetProgress(
                std::min(kReadyProgress, load.operation->progress() + kAsyncStep));
            ++i;
            continue;
        }
        AsyncLoad done = std::move(load);
        asyncLoads_.erase(asyncLoads_.begin() + static_cast<long>(i));
        Activate(done.name);
        done.operation->Complete();
    }
    if (!pendingScene_.empty()) {
        std::string name = std::exchange(pendingScene_, {});
        Activate(name);
    }
}

void SceneManager::Activate(const std::string& name) {
    lifecycle_.DestroyScene(*active_);
    active_ = std::make_unique<Scene>(name);
    // The build scope holds back hooks until the builder has finished the whole scene.
    lifecycle_.BeginBuild();
    builders_.at(name)(*active_);
    lifecycle_.EndBuild();
}

void SceneManager::MoveRoot(GameObject* root, Scene& to) {
    if (root->parent()) {
        Log::Warning("'{}' is not a root object; only roots move between scenes", root->name);
        return;
    }
    if (root->scene() == &to) return;
    root->MoveTo(nullptr, &to, -1);
}

void SceneManager::MoveToActiveScene(GameObject* root) {
    MoveRoot(root, *active_);
}

void SceneManager::KeepAcrossScenes(GameObject* root) {
    MoveRoot(root, *persistent_);
}

void SceneManager::UnloadAll() {
    asyncLoads_.clear();
    pendingScene_.clear();
    lifecycle_.DestroyScene(*active_);
    lifecycle_.DestroyScene(*persistent_);
}

}  // namespace engine
