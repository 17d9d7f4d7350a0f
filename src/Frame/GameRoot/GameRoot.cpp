#include "Frame/GameRoot/GameRoot.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/05_Scene/LoadSceneManager.h"
#include "Frame/02_Manager/LogicalManagerBase.h"
#include "Frame/02_Manager/ManagerBase.h"
#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

namespace VeskStudio::Frame {

using _02_Manager::EventManager;
using _02_Manager::LoadSceneManager;

void GameRoot::OnCreate() {
    if (Instance && Instance.Get() != this) {  // a live root exists: this one goes, untouched
        engine::Destroy(gameObject());
        return;
    }
    SingletonMono<GameRoot>::OnCreate();
    gameObject()->KeepAcrossScenes();
    InitManagers();
    InitLogicalManger();
    engine::Application::SetTargetFrameRate(60);
    if (isVibrate) engine::Application::InitVibration();
    // With no scene name the boot ends here, so neither the event nor the hand-off follows.
    if (MainSceneName.empty()) return;
    // The callback holds a Ref, so a root destroyed during the load is not called.
    LoadSceneManager::Instance->LoadSceneAsync(MainSceneName, [self = engine::Ref<GameRoot>(this)] {
        if (self) self->OnMainSceneLoaded();
    });
}

void GameRoot::InitManagers() {
    for (auto* manager : gameObject()->GetComponents<_02_Manager::ManagerBase<>>()) manager->Init();
}

void GameRoot::InitLogicalManger() {
    if (!logicalManger) return;
    for (auto* manager : logicalManger->GetComponents<_02_Manager::LogicalManagerBase<>>())
        manager->Init();
}

void GameRoot::OnMainSceneLoaded() {
    EventManager::Instance->EventTrigger(_01_Base::GameConst::OnGameSceneLoaded);
    if (onSceneLoadedHandOff) onSceneLoadedHandOff(*this);
}

}  // namespace VeskStudio::Frame
