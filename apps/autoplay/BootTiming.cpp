#include "apps/autoplay/BootTiming.h"

#include "apps/autoplay/BoardWatch.h"
#include "content/panels/PanelPaths.h"

#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPhase.h"

#include <fmt/format.h>

namespace autoplay {

bool StartButtonTakesATap() {
    engine::GameObject* menu = ShownPanel(&UI_LogicalManager::GetMainPanel);
    engine::GameObject* go = menu ? menu->Find(content::panels::main::kStartGameBtn) : nullptr;
    auto* button = go ? go->GetComponent<engine::ui::Button>() : nullptr;
    auto* rect = go ? go->transform()->As<engine::ui::RectTransform>() : nullptr;
    engine::ui::UiPhase* ui = engine::ui::UiPhase::Current();
    if (!button || !rect || !ui || !button->IsInteractable()) return false;
    const engine::ui::Rect box = rect->ScreenRect();
    engine::GameObject* hit = ui->Raycast((box.min + box.max) * 0.5f);
    return hit && hit->transform()->IsChildOf(go->transform());
}

BootTiming TimeBoot(engine::Engine& engine, std::chrono::steady_clock::time_point processStart,
                    int maxFrames) {
    BootTiming timing;
    for (int frame = 1; frame <= maxFrames; ++frame) {
        StepFrame(engine);
        if (!StartButtonTakesATap()) continue;
        timing.frame = frame;
        break;
    }
    timing.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - processStart)
            .count();
    return timing;
}

std::string FormatBootLine(const BootTiming& timing) {
    if (timing.frame < 0)
        return fmt::format("boot: menu not interactive after {:.1f} ms", timing.milliseconds);
    return fmt::format("boot: menu interactive at frame {} after {:.1f} ms", timing.frame,
                       timing.milliseconds);
}

}  // namespace autoplay
