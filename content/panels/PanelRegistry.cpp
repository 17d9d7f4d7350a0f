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

#include "Scripts/UI/UI_FirstStartGuide.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/scene/GameObject.h"

namespace content {

void RegisterPanels(UI_LogicalManager& registry) {
    registry.UI_MainPanel = &MainPanelPrefab();
    registry.UI_LoadingPanel = &LoadingPanelPrefab();
    registry.UI_InGamePanel = &InGamePanelPrefab();
    registry.UI_GameOverPanel = &GameOverPanelPrefab();
    registry.UI_SCCardPanel = &SCCardPanelPrefab();
    registry.UI_GFPanel = &GFPanelPrefab();
    registry.UI_PCPanel = &PCPanelPrefab();
    registry.UI_ShopPanel = &ShopPanelPrefab();
    registry.UI_NewUserGiftPanel = &NewUserGiftPanelPrefab();
    registry.UI_ProgressBarRewardPanel = &ProgressBarRewardPanelPrefab();
    registry.UI_FlipCardPanel = &FlipCardPanelPrefab();
    registry.UI_LoginPanel = &LoginPanelPrefab();
    registry.UI_SettingPanel = &SettingPanelPrefab();
}

void AddFirstStartGuide(engine::GameObject& logical) {
    auto* guide = logical.AddComponent<UI_FirstStartGuide>();
    guide->mainPanelGuide = &MainPanelGuidePrefab();
    guide->inGamePanelGuide = &InGamePanelGuidePrefab();
}

}  // namespace content
