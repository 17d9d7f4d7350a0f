#include "Scripts/UI/UI_LogicalManager.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/ProjectConst.h"

using VeskStudio::Frame::_01_Base::GameConst;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::PanelDisplayLayer;
using VeskStudio::Frame::_02_Manager::UIManager;

void UI_LogicalManager::OnStart() {
    EventManager* bus = EventManager::Instance.Get();
    if (!bus) return;
    bus->AddListener<>(GameConst::OnGameSceneLoaded,
                       engine::Bind(this, &UI_LogicalManager::OnGameSceneLoaded));
    bus->AddListener<int32_t>(ProjectConst::OnGameOver,
                              engine::Bind(this, &UI_LogicalManager::OnGameOver));
    bus->AddListener<std::string, engine::Sprite*>(
        ProjectConst::OnSCUnlocked, engine::Bind(this, &UI_LogicalManager::OnSCUnlocked));
}

void UI_LogicalManager::OnDestroy() {
    EventManager* bus = EventManager::Instance.Get();
    if (!bus) return;
    bus->RemoveListener<>(GameConst::OnGameSceneLoaded,
                          engine::Bind(this, &UI_LogicalManager::OnGameSceneLoaded));
    bus->RemoveListener<int32_t>(ProjectConst::OnGameOver,
                                 engine::Bind(this, &UI_LogicalManager::OnGameOver));
    bus->RemoveListener<std::string, engine::Sprite*>(
        ProjectConst::OnSCUnlocked, engine::Bind(this, &UI_LogicalManager::OnSCUnlocked));
}

void UI_LogicalManager::OnGameSceneLoaded() {
    if (UI_MainPanel && UIManager::Instance)
        UIManager::Instance->ShowPanel(UI_MainPanel, PanelDisplayLayer::layer02, false);
}

void UI_LogicalManager::OnGameOver(int32_t) {}

void UI_LogicalManager::OnSCUnlocked(std::string, engine::Sprite*) {}
