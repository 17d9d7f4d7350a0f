#include "content/panels/PanelRegistry.h"

#include "Scripts/UI/UI_LogicalManager.h"

namespace content {

void RegisterPanels(UI_LogicalManager& registry) {
    (void)registry;
}

}  // namespace content
