#pragma once
// The real content booted into the menu, with the main panel open, and the paths and
// moves the menu's flow tests share: end a game the way the game-over sequence does,
// reopen the main panel on a changed record, hold the fill button.

#include "content/Content.h"
#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/SceneNames.h"
#include "Scripts/So/SCMeshMatConfigSo.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "Scripts/UI/UI_MainPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "tests/FirstStart.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace panels = content::panels;

namespace menu_flow {

using VeskStudio::Frame::_02_Manager::ConfigManager;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::PanelDisplayLayer;
using VeskStudio::Frame::_02_Manager::UIManager;

inline const std::string kMain = content::panels::kMainPanel;
inline const std::string kCoins =
    panels::Path(kMain, panels::main::kCoinBar, panels::main::kBallCoinText);
inline const std::string kDaily =
    panels::Path(kMain, panels::main::kDailyBar, panels::main::kDailyRewardCount);
inline const std::string kName = panels::Path(kMain, panels::main::kScNameText);
inline const std::string kBar = panels::Path(kMain, panels::main::kFillbarObj);
inline const std::string kPercent =
    panels::Path(kMain, panels::main::kFillbarObj, panels::main::kFillText);
inline const std::string kStart = panels::Path(kMain, panels::main::kStartGameBtn);
inline const std::string kFillGroup = panels::Path(kMain, panels::main::kFillSCObj);
inline const std::string kFillBtn =
    panels::Path(kMain, panels::main::kFillSCObj, panels::main::kFillBtn);
inline const std::string kScore = panels::Path(kMain, panels::main::kFillSCObj,
                                               panels::main::kScoreBox, panels::main::kScoreText);
inline const std::string kGameOver = content::panels::kGameOverPanel;
inline const std::string kGameOverScore = panels::Path(
    kGameOver, panels::game_over::kCard, panels::game_over::kScoreRow, panels::game_over::kValue);
inline const std::string kGameOverBest = panels::Path(
    kGameOver, panels::game_over::kCard, panels::game_over::kBestRow, panels::game_over::kValue);
inline const std::string kNormalBtn =
    panels::Path(kGameOver, panels::game_over::kCard, panels::kNormalBtn);
inline const std::string kDoubleBtn =
    panels::Path(kGameOver, panels::game_over::kCard, panels::kDoubleBtn);
inline const std::string kCard = content::panels::kSCCardPanel;
inline const std::string kCardName =
    panels::Path(kCard, panels::sc_card::kCard, panels::sc_card::kScNameText);
inline const std::string kCardPicture = panels::Path(
    kCard, panels::sc_card::kCard, panels::sc_card::kFrame, panels::sc_card::kScContainer);
inline const std::string kCollectBtn =
    panels::Path(kCard, panels::sc_card::kCard, panels::kCollectBtn);

struct MenuPanelsTest : testing::Test {
    engine::testing::Harness h;

    void SetUp() override { Boot(); }

    void Boot() {
        ASSERT_TRUE(first_start::BootReturningPlayer(h));
        h.RunFor(0.5f);
        ASSERT_EQ(h.engine().scenes().active().name(), SceneNames::kMenu);
        ASSERT_NE(Panel(), nullptr);
    }

    PlayerData& Record() { return *GameDataManager::Instance->PlayerData(); }
    UI_MainPanel* Panel() {
        engine::GameObject* go = h.Find(kMain);
        return go ? go->GetComponent<UI_MainPanel>() : nullptr;
    }
    UI_LogicalManager& Registry() { return *UI_LogicalManager::Instance; }
    const SCObject& Bracelet(const std::string& id) {
        return *ConfigManager::Instance->SCMeshMatConfig->GetScObject(id);
    }
    bool Active(const std::string& path) {
        engine::GameObject* go = h.Find(path);
        return go && go->activeInHierarchy();
    }
    glm::vec2 CentreOf(const std::string& path) {
        return dynamic_cast<engine::ui::RectTransform*>(h.Find(path)->transform())
            ->ScreenRect()
            .center();
    }
    float FillValue() {
        return Panel()->scMeshRenderer->material->GetFloat(UI_MainPanel::kFillAmount, 99.0f);
    }

    /// The main panel opened afresh on the record as it is now (as after a game).
    void ReopenMain() {
        UIManager::Instance->HidePanel(Registry().GetMainPanel());
        ASSERT_NE(UIManager::Instance->ShowPanel(Registry().GetMainPanel(),
                                                 PanelDisplayLayer::layer02, false),
                  nullptr);
        h.RunFrames(2);
    }

    /// A game ending with `score`, as the game-over sequence does it once the menu scene
    /// has loaded: "OnGameOver" first, then the main panel opened again.
    void EndGameWith(int32_t score) {
        UIManager::Instance->HidePanel(Registry().GetMainPanel());
        EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnGameOver, score);
        UIManager::Instance->ShowPanel(Registry().GetMainPanel(), PanelDisplayLayer::layer02,
                                       false);
        h.RunFrames(2);
    }

    /// The share `exp` fills of bracelet `id`, as the percentage label shows it.
    std::string PercentOf(int32_t exp, const std::string& id) {
        const float share =
            std::min(1.0f, static_cast<float>(exp) / static_cast<float>(Bracelet(id).RequireExp));
        return fmt::format("{:.2f}%", share * 100.0f);
    }
    float ShareOf(int32_t exp, const std::string& id) {
        return static_cast<float>(exp) / static_cast<float>(Bracelet(id).RequireExp);
    }

    /// Bracelet `id` current with `exp` poured in and `score` to spend, on a fresh panel.
    void StartFilling(const std::string& id, int32_t exp, int32_t score) {
        Record().currentScId = id;
        Record().GetOrCreateUnlockStatus(id)->CurrentExp = exp;
        Record().currentScUnlockProgress =
            std::min(1.0f, static_cast<float>(exp) / static_cast<float>(Bracelet(id).RequireExp));
        Record().lastPlayScore = score;
        ReopenMain();
    }
};

}  // namespace menu_flow
