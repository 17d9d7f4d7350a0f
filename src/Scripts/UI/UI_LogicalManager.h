#pragma once
// UI_LogicalManager: the game's registry of panel templates, and the three events that
// open panels by themselves: the main panel once the main scene has loaded, the game-over
// panel when a game ends, the bracelet card when a bracelet unlocks. Lives on the
// persistent root for the whole run.

#include "Frame/01_Base/01_SingleTon/SingletonMono.h"
#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "engine/scene/Prefab.h"

#include <cstdint>
#include <string>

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
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
