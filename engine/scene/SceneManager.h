#pragma once
// SceneManager: the registry of named scene builders, the active scene, the persistent
// scene, and loading (at the end of this frame, or over a few frames asynchronously).

#include "engine/routine/AsyncOperation.h"
#include "engine/scene/Scene.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Lifecycle;

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
  public:
    explicit SceneManager(Lifecycle& lifecycle);
    ~SceneManager();

    void Register(const std::string& name, SceneBuilder builder);
    bool Has(const std::string& name) const { return builders_.count(name) != 0; }

    Scene& active() { return *active_; }
    Scene& persistent() { return *persistent_; }

    /// Replaces the active scene by `name` at the end of this frame. False (with a log
    /// line) when no such scene is registered.
    bool LoadScene(const std::string& name);
    /// Loads over a few frames; the operation's progress rises to 0.9, then at the end of
    /// a frame the old scene goes, the new one is built (its OnCreate hooks run) and the
    /// operation completes. Null (with a log line) for an unknown name.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    /// Replaces the active scene now (start-up, tests).
    bool LoadSceneNow(const std::string& name);

    /// Moves a root object (a persistent one, say) into the active scene.
    void MoveToActiveScene(GameObject* root);
    void KeepAcrossScenes(GameObject* root);

    /// Frame phase 8: advances asynchronous loads and activates a pending scene.
    void EndOfFrame();
    /// Both scenes, for searches.
    template <class F>
    void ForEachLoadedScene(F&& f) {
        f(*active_);
        f(*persistent_);
    }
    /// Unloads everything, the persistent scene included (engine shutdown).
    void UnloadAll();

  private:
    void Activate(const std::string& name);
    void MoveRoot(GameObject* root, Scene& to);

    Lifecycle& lifecycle_;
    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    struct AsyncLoad {
        std::string name;
        std::shared_ptr<AsyncOperation> operation;
    };
    std::string pendingScene_;
    std::vector<AsyncLoad> asyncLoads_;
};

}  // namespace engine
