#include "content/panels/PanelRegistry.h"

#include "content/panels/InGamePanel.h"
#include "content/panels/LoadingPanel.h"

#include "Scripts/UI/UI_LogicalManager.h"

namespace content {

void RegisterPanels(UI_LogicalManager& registry) {
    registry.UI_LoadingPanel = &LoadingPanelPrefab();
    registry.UI_InGamePanel = &InGamePanelPrefab();
}

}  // namespace content
