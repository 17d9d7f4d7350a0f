#include "content/GameSettings.h"

#include "engine/platform/Application.h"

namespace content {

engine::EngineSettings GameSettings() {
    engine::EngineSettings settings;
    settings.app = {
        .name = "beadmerge", .version = BEADMERGE_VERSION, .environmentPrefix = "BEADMERGE_"};
    // Laid out for a portrait phone.
    settings.screenWidth = 1080;
    settings.screenHeight = 1920;
    // Phones draw with no multisampling: their GPUs resolve multisampled frame buffers by
    // writing every sample out to memory (at 4 samples and 1080x1920, some 66 MB of colour
    // and depth a frame), and the board's beads smooth their own outlines (SoftGem).
    settings.multisampling = engine::Application::isMobilePlatform() ? 0 : 4;
    return settings;
}

}  // namespace content
