#include "content/ui/UiRoot.h"
#include "content/panels/PanelPaths.h"

#include "content/ui/Style.h"
#include "content/ui/TipsPrefab.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <array>

namespace content {

namespace {

namespace ui = engine::ui;
using VeskStudio::Frame::_02_Manager::UIManager;
using VeskStudio::Frame::_02_Manager::UITips;

/// The play camera's view at z = 0 is 20 units tall; the world canvas spans it.
constexpr float kWorldUnitsPerCanvasUnit = 20.0f / style::kReferenceResolution.y;

using Layers = std::array<engine::GameObject*, 5>;

/// Five stretched layers under `parent`, in drawing order: the last one is on top.
Layers BuildLayers(engine::Transform* parent, const char* prefix) {
    Layers layers{};
    for (size_t i = 0; i < layers.size(); ++i) {
        const std::string name = prefix + panels::LayerName(static_cast<int>(i) + 1);
        ui::RectTransform* layer = ui::RectTransform::Create(name, parent);
        layer->Stretch();
        layers[i] = layer->gameObject();
    }
    return layers;
}

void BuildScreenCanvas(engine::Transform* root, UIManager& manager) {
    ui::RectTransform* rect = ui::RectTransform::Create(panels::kCanvas, root);
    auto* canvas = rect->gameObject()->AddComponent<ui::Canvas>();
    canvas->renderMode = ui::RenderMode::ScreenOverlay;
    canvas->sortingOrder = kUiCanvasSortingOrder;
    // The manager sets the reference resolution and match when it initialises; the whole
    // reference layout stays on every screen shape, the extra room around it.
    rect->gameObject()->AddComponent<ui::CanvasScaler>()->screenMatchMode =
        ui::CanvasScaler::ScreenMatchMode::Expand;
    engine::GameObject::Create(panels::kEventSystem, rect);
    const Layers layers = BuildLayers(rect, "");
    manager._canvas = rect->gameObject();
    manager.layer01 = layers[0];
    manager.layer02 = layers[1];
    manager.layer03 = layers[2];
    manager.layer04 = layers[3];
    manager.layer05 = layers[4];
    // Above every layer, so a tip is never hidden by a panel.
    manager.UITips = engine::Instantiate<UITips>(TipsPrefab(), rect);
}

void BuildWorldCanvas(engine::Transform* root, UIManager& manager) {
    ui::RectTransform* rect = ui::RectTransform::Create(panels::kWorldCanvas, root);
    rect->SetSizeDelta(style::kReferenceResolution);
    rect->SetLocalScale(glm::vec3(kWorldUnitsPerCanvasUnit));
    rect->gameObject()->AddComponent<ui::Canvas>()->renderMode = ui::RenderMode::World;
    const Layers layers = BuildLayers(rect, panels::kWorldLayerPrefix);
    manager.worldCanvas = rect->gameObject();
    manager.Wlayer01 = layers[0];
    manager.Wlayer02 = layers[1];
    manager.Wlayer03 = layers[2];
    manager.Wlayer04 = layers[3];
    manager.Wlayer05 = layers[4];
}

}  // namespace

void BuildUiRoot(engine::Transform* root, UIManager& manager) {
    manager.NeedSpaceCameraMode = false;
    manager.IsVertical = true;
    BuildScreenCanvas(root, manager);
    BuildWorldCanvas(root, manager);
}

}  // namespace content
