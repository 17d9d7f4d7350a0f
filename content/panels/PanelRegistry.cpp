#include "content/panels/PanelRegistry.h"

#include "content/panels/InGamePanel.h"

#include "Scripts/UI/UI_LogicalManager.h"

namespace content {

void RegisterPanels(UI_LogicalManager& registry) {
    registry.UI_InGamePanel = &InGamePanelPrefab();
}

}  // namespace content
