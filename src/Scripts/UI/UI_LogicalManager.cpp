#include "Scripts/UI/UI_LogicalManager.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/UI/UI_GameOverPanel.h"
#include "Scripts/UI/UI_SCCardPanel.h"
#include "engine/scene/GameObject.h"

using VeskStudio::Frame::_01_Base::GameConst;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::PanelDisplayLayer;
using VeskStudio::Frame::_02_Manager::UIManager;

void UI_LogicalManager::OnStart() {
    EventManager* bus = EventManager::Instance.Get();
    if (!bus) return;
    subscriptions_.Add<>(*bus, GameConst::OnGameSceneLoaded,
                         engine::Bind(this, &UI_LogicalManager::OnGameSceneLoaded));
    subscriptions_.Add<int32_t>(*bus, ProjectConst::OnGameOver,
                                engine::Bind(this, &UI_LogicalManager::OnGameOver));
    subscriptions_.Add<std::string, engine::Sprite*>(
        *bus, ProjectConst::OnSCUnlocked, engine::Bind(this, &UI_LogicalManager::OnSCUnlocked));
}

void UI_LogicalManager::OnDestroy() {
    subscriptions_.RemoveAll();
}

void UI_LogicalManager::Register(const engine::Prefab* UI_LogicalManager::*slot,
                                 const engine::Prefab& panel, PanelDisplayLayer layer) {
    this->*slot = &panel;
    layers_.emplace_back(slot, layer);
}

PanelDisplayLayer UI_LogicalManager::LayerOf(const engine::Prefab* panel) const {
    for (const auto& [slot, layer] : layers_)
        if (this->*slot == panel) return layer;
    return PanelDisplayLayer::layer02;
}

engine::GameObject* UI_LogicalManager::Show(const engine::Prefab* panel) const {
    if (!UIManager::Instance) return nullptr;
    return UIManager::Instance->ShowPanel(panel, LayerOf(panel), false);
}

void UI_LogicalManager::OnGameSceneLoaded() {
    if (UI_MainPanel) Show(UI_MainPanel);
}

void UI_LogicalManager::ShowMenuAfterGame() {
    UIManager* ui = UIManager::Instance.Get();
    if (!ui) return;
    if (engine::GameObject* main = UI_MainPanel ? Show(UI_MainPanel) : nullptr)
        main->transform()->SetLocalPosition({0.0f, 0.0f, kMainPanelDepth});
    CloseGamePopUps();
    if (UI_LoadingPanel) ui->HidePanel(UI_LoadingPanel);
    if (UI_InGamePanel) ui->HidePanel(UI_InGamePanel);
    ui->SetCanvasCamera();
}

void UI_LogicalManager::CloseGamePopUps() {
    UIManager* ui = UIManager::Instance.Get();
    if (ui && UI_ProgressBarRewardPanel) ui->HidePanel(UI_ProgressBarRewardPanel);
}

void UI_LogicalManager::OnGameOver(int32_t currentScore) {
    if (!UI_GameOverPanel || !UIManager::Instance) return;
    // Already open: ShowPanel returns nothing and the open result stays as it is.
    engine::GameObject* panel = Show(UI_GameOverPanel);
    if (auto* gameOver = panel ? panel->GetComponent<::UI_GameOverPanel>() : nullptr)
        gameOver->SetupScoreText(currentScore);
}

void UI_LogicalManager::OnSCUnlocked(std::string name, engine::Sprite* sprite) {
    if (!UI_SCCardPanel || !UIManager::Instance) return;
    // A card already open keeps the first bracelet's name and picture.
    engine::GameObject* panel = Show(UI_SCCardPanel);
    if (auto* card = panel ? panel->GetComponent<::UI_SCCardPanel>() : nullptr)
        card->SetupCardPanel(name, sprite);
}
