#include "Frame/02_Manager/05_Scene/LoadSceneManager.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "engine/app/Engine.h"

namespace VeskStudio::Frame::_02_Manager {

using _01_Base::GameConst;

void LoadSceneManager::LoadScene(const std::string& sceneName, std::function<void()> callBack) {
    if (!engine::Engine::Current().scenes().LoadScene(sceneName)) return;
    if (callBack) callBack();
}

void LoadSceneManager::LoadSceneAsync(const std::string& sceneName,
                                      std::function<void()> callback) {
    StartRoutine(DoLoadSceneAsync(sceneName, std::move(callback)));
}

engine::Routine LoadSceneManager::DoLoadSceneAsync(std::string sceneName,
                                                   std::function<void()> callback) {
    auto operation = engine::Engine::Current().scenes().LoadSceneAsync(sceneName);
    if (!operation) co_return;
    while (!operation->isDone()) {
        EventManager::Instance->EventTrigger<float>(GameConst::LoadingSceneProgress,
                                                    operation->progress());
        co_await engine::NextFrame{};
    }
    EventManager::Instance->EventTrigger(GameConst::LoadSceneSucceed);
    if (callback) callback();
}

}  // namespace VeskStudio::Frame::_02_Manager
