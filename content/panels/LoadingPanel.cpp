#include "content/panels/LoadingPanel.h"
#include "content/panels/PanelPaths.h"

#include "content/game/GamePrefabs.h"
#include "content/ui/Style.h"

#include "Scripts/UI/UI_LoadingPanel.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

namespace ui = engine::ui;

void BuildBeads(engine::Transform* parent) {
    const int kinds[] = {1, 4, 9};
    for (int i = 0; i < 3; ++i) {
        ui::RectTransform* rect = style::Area(
            parent, "Bead", {{0.5f, 0.5f}, {(i - 1) * 150.0f, 40.0f}, {110.0f, 110.0f}});
        auto* bead = rect->gameObject()->AddComponent<ui::Image>();
        bead->SetSprite(GameArt().beads[static_cast<size_t>(kinds[i] - 1)]);
        bead->raycastTarget = false;
        // A wave along the row; unscaled, so a paused game still shows it moving.
        engine::Tween::Scale(rect, 0.72f, 0.45f)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetDelay(0.15f * static_cast<float>(i))
            .SetUpdate(true);
    }
}

void BuildLoadingPanel(engine::GameObject& go) {
    auto* rect = go.ReplaceTransform<ui::RectTransform>();
    rect->Stretch();
    auto* cover =
        go.AddComponent<ui::Image>();  // opaque and a tap target: nothing behind is reached
    cover->SetSprite(GameArt().background);

    style::Label(rect, "Title", "珠光宝气", {{0.5f, 0.5f}, {0.0f, 420.0f}, {900.0f, 150.0f}},
                 style::TextRole::Display);
    BuildBeads(rect);
    style::Caption(rect, "Hint", "加载中…", {{0.5f, 0.5f}, {0.0f, -190.0f}, {600.0f, 60.0f}});
    ui::Image* fill = style::ProgressBar(rect, "ProgressBar",
                                         {{0.5f, 0.5f}, {0.0f, -270.0f}, {640.0f, 36.0f}}, 0.0f);
    ui::Text* percent = style::Caption(rect, panels::loading::kProgressText, "0%",
                                       {{0.5f, 0.5f}, {0.0f, -335.0f}, {300.0f, 50.0f}});

    auto* panel = go.AddComponent<UI_LoadingPanel>();
    panel->progressFill = fill;
    panel->progressText = percent;
}

}  // namespace

// The static is made on the first call, so each caller shares one prefab and may keep the
// reference.
const engine::Prefab& LoadingPanelPrefab() {
    static const engine::Prefab prefab{panels::kLoadingPanelName, BuildLoadingPanel};
    return prefab;
}

}  // namespace content
