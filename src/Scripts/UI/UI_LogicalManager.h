#pragma once
// UI_LogicalManager: the game's registry of panel templates, and the three events that
// open panels by themselves: the main panel once the main scene has loaded, the game-over
// panel when a game ends, the bracelet card when a bracelet unlocks. Lives on the
// persistent root for the whole run.

#include "Frame/01_Base/01_SingleTon/SingletonMono.h"
#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "Frame/02_Manager/07_UI/PanelDisplayLayer.h"
#include "engine/scene/Prefab.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Sprite;
}

class UI_LogicalManager : public VeskStudio::Frame::_01_Base::SingletonMono<UI_LogicalManager> {
  public:
    const engine::Prefab* UI_MainPanel = nullptr;
    const engine::Prefab* UI_LoadingPanel = nullptr;
    const engine::Prefab* UI_InGamePanel = nullptr;
    const engine::Prefab* UI_GameOverPanel = nullptr;
    const engine::Prefab* UI_SCCardPanel = nullptr;
    const engine::Prefab* UI_PCPanel = nullptr;
    const engine::Prefab* UI_GFPanel = nullptr;
    const engine::Prefab* UI_ShopPanel = nullptr;
    const engine::Prefab* UI_SettingPanel = nullptr;
    const engine::Prefab* UI_LoginPanel = nullptr;
    const engine::Prefab* UI_NewUserGiftPanel = nullptr;
    const engine::Prefab* UI_ProgressBarRewardPanel = nullptr;
    const engine::Prefab* UI_FlipCardPanel = nullptr;

    const engine::Prefab* GetMainPanel() const { return UI_MainPanel; }
    const engine::Prefab* GetLoadingPanel() const { return UI_LoadingPanel; }
    const engine::Prefab* GetInGamePanel() const { return UI_InGamePanel; }
    const engine::Prefab* GetGameOverPanel() const { return UI_GameOverPanel; }
    const engine::Prefab* GetSCCardPanel() const { return UI_SCCardPanel; }
    const engine::Prefab* GetPCPanel() const { return UI_PCPanel; }
    const engine::Prefab* GetGFPanel() const { return UI_GFPanel; }
    const engine::Prefab* GetShopPanel() const { return UI_ShopPanel; }
    const engine::Prefab* GetSettingPanel() const { return UI_SettingPanel; }
    const engine::Prefab* GetLoginPanel() const { return UI_LoginPanel; }
    const engine::Prefab* GetNewUserGiftPanel() const { return UI_NewUserGiftPanel; }
    const engine::Prefab* GetProgressBarRewardPanel() const { return UI_ProgressBarRewardPanel; }
    const engine::Prefab* GetFlipCardPanel() const { return UI_FlipCardPanel; }

    /// Fills one template slot and states the display layer its panel opens on.
    void Register(const engine::Prefab* UI_LogicalManager::*slot, const engine::Prefab& panel,
                  VeskStudio::Frame::_02_Manager::PanelDisplayLayer layer);
    /// The layer of the slot that holds `panel` (a slot keeps its layer when a test swaps its
    /// template); layer02 for a slot never registered.
    VeskStudio::Frame::_02_Manager::PanelDisplayLayer LayerOf(const engine::Prefab* panel) const;
    /// Opens `panel` on its layer in screen space: UIManager::ShowPanel's answer (null without
    /// a UI manager, for a missing template, which it logs, or when it is open already).
    engine::GameObject* Show(const engine::Prefab* panel) const;

    void OnGameSceneLoaded();
    /// The main panel's local z over the menu.
    static constexpr float kMainPanelDepth = 5000.0f;

    /// Once "03Menu" is in place after a game (ended or quit): the main panel, at local
    /// z 5000 when this opens it anew; the loading and in-game panels closed; the canvas
    /// camera reset for the menu's camera.
    void ShowMenuAfterGame();
    /// Closes what belongs to a board (the merge bar's reward pop-up): a game that ends
    /// takes them with it, so none stays over the menu or the next board.
    void CloseGamePopUps();
    /// Opens the game-over panel on layer03 and hands it the score.
    void OnGameOver(int32_t currentScore);
    /// Opens the bracelet card on layer03 with the bracelet's name and picture.
    void OnSCUnlocked(std::string name, engine::Sprite* sprite);

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    using Slot = const engine::Prefab* UI_LogicalManager::*;
    std::vector<std::pair<Slot, VeskStudio::Frame::_02_Manager::PanelDisplayLayer>> layers_;
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
