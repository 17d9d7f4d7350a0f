#include "content/panels/PanelRegistry.h"

#include "content/panels/FlipCardPanel.h"
#include "content/panels/GFPanel.h"
#include "content/panels/GameOverPanel.h"
#include "content/panels/GuidePanels.h"
#include "content/panels/InGamePanel.h"
#include "content/panels/LoadingPanel.h"
#include "content/panels/LoginPanel.h"
#include "content/panels/MainPanel.h"
#include "content/panels/NewUserGiftPanel.h"
#include "content/panels/PCPanel.h"
#include "content/panels/ProgressBarRewardPanel.h"
#include "content/panels/SCCardPanel.h"
#include "content/panels/SettingPanel.h"
#include "content/panels/ShopPanel.h"

#include "content/panels/PanelPaths.h"

#include "Scripts/UI/UI_FirstStartGuide.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

#include <array>

namespace content {

namespace {

/// One registry slot, its template and where the template opens.
struct PanelRow {
    const engine::Prefab* UI_LogicalManager::*slot;
    const engine::Prefab& (*prefab)();
    panels::PanelPlace place;
};

const std::array<PanelRow, 13>& Rows() {
    using L = UI_LogicalManager;
    namespace place = panels::place;
    static const std::array<PanelRow, 13> rows{{
        {&L::UI_MainPanel, MainPanelPrefab, place::kMainPanel},
        {&L::UI_LoadingPanel, LoadingPanelPrefab, place::kLoadingPanel},
        {&L::UI_InGamePanel, InGamePanelPrefab, place::kInGamePanel},
        {&L::UI_GameOverPanel, GameOverPanelPrefab, place::kGameOverPanel},
        {&L::UI_SCCardPanel, SCCardPanelPrefab, place::kSCCardPanel},
        {&L::UI_GFPanel, GFPanelPrefab, place::kGFPanel},
        {&L::UI_PCPanel, PCPanelPrefab, place::kPCPanel},
        {&L::UI_ShopPanel, ShopPanelPrefab, place::kShopPanel},
        {&L::UI_NewUserGiftPanel, NewUserGiftPanelPrefab, place::kNewUserGiftPanel},
        {&L::UI_ProgressBarRewardPanel, ProgressBarRewardPanelPrefab,
         place::kProgressBarRewardPanel},
        {&L::UI_FlipCardPanel, FlipCardPanelPrefab, place::kFlipCardPanel},
        {&L::UI_LoginPanel, LoginPanelPrefab, place::kLoginPanel},
        {&L::UI_SettingPanel, SettingPanelPrefab, place::kSettingPanel},
    }};
    return rows;
}

}  // namespace

void RegisterPanels(UI_LogicalManager& registry) {
    for (const PanelRow& row : Rows()) registry.Register(row.slot, row.prefab(), row.place.layer);
}

void AddFirstStartGuide(engine::GameObject& logical) {
    auto* guide = logical.AddComponent<UI_FirstStartGuide>();
    // AddComponent comes first because these fields live on the new component, so its constructor
    // can't use them yet.
    guide->mainPanelGuide = &MainPanelGuidePrefab();
    guide->inGamePanelGuide = &InGamePanelGuidePrefab();
}

}  // namespace content
