#pragma once
// LoadSceneManager: replaces the current scene, at once or over several frames with
// progress events, and calls the caller back when the new scene is in place.

#include "Frame/02_Manager/ManagerBase.h"
#include "engine/routine/Routine.h"

#include <functional>
#include <string>

namespace VeskStudio::Frame::_02_Manager {

class LoadSceneManager : public ManagerBase<LoadSceneManager> {
  public:
    /// The load happens at the end of this frame; `callBack` runs now, before the new scene
    /// exists. An unknown scene is reported and nothing else happens.
    void LoadScene(const std::string& sceneName, std::function<void()> callBack = {});
    /// Raises "LoadingSceneProgress" (float) every frame until the load is done, then
    /// "LoadSceneSucceed", then calls `callback` — by then the new scene's objects exist.
    void LoadSceneAsync(const std::string& sceneName, std::function<void()> callback = {});

  private:
    engine::Routine DoLoadSceneAsync(std::string sceneName, std::function<void()> callback);
};

}  // namespace VeskStudio::Frame::_02_Manager
