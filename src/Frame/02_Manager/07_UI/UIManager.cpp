/*
 * Sets up the canvas and keeps the list of open panels. Init picks the reference resolution, and
 * CanvasInit caches the layer transforms that ScreenLayer and WorldLayer later hand to ShowPanel,
 * so Init has to come before panels are placed on layers. ShowPanel adds a template and instance
 * pair to panelDictionary, HidePanel takes it out, and the query methods search the same list. The
 * privacy panel goes through this path too, while tips are passed on to UITips.
 */
#include "Frame/02_Manager/07_UI/UIManager.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Lifecycle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

#include <algorithm>

namespace VeskStudio::Frame::_02_Manager {

namespace {
// Lets an unset or destroyed reference become a null transform instead of a dereference, so
// CanvasInit can run with some layers unassigned.
engine::Transform* TransformOf(const engine::Ref<engine::GameObject>& go) {
    return go ? go->transform() : nullptr;
}
}  // namespace

void UIManager::Init() {
    ManagerBase<UIManager>::Init();
    // Set before CanvasInit, which copies it into the scaler. Portrait gives 1080 x 1920,
    // landscape 1920 x 1080.
    _referenceResolutions = IsVertical ? glm::vec2(1080.0f, 1920.0f) : glm::vec2(1920.0f, 1080.0f);
    CanvasInit();
}

void UIManager::CanvasInit() {
    if (_canvas) {
        if (auto* scaler = _canvas->GetComponent<engine::ui::CanvasScaler>()) {
            scaler->referenceResolution = _referenceResolutions;
            // Follows the same orientation flag as the resolution: 0 for portrait, 1 for
            // landscape. The two have to change together.
            scaler->matchWidthOrHeight = IsVertical ? 0.0f : 1.0f;
        }
    }
    layer01Transform = TransformOf(layer01);
    layer02Transform = TransformOf(layer02);
    layer03Transform = TransformOf(layer03);
    layer04Transform = TransformOf(layer04);
    layer05Transform = TransformOf(layer05);
    Wlayer01Transform = TransformOf(Wlayer01);
    Wlayer02Transform = TransformOf(Wlayer02);
    Wlayer03Transform = TransformOf(Wlayer03);
    Wlayer04Transform = TransformOf(Wlayer04);
    Wlayer05Transform = TransformOf(Wlayer05);
    // The engine's UI phase is the event system and standard input module: nothing to add
    // to the canvas's "EventSystem" child.
    SetCanvasCamera();
}

void UIManager::SetCanvasCamera() {
    // Screen-camera mode is opt-in; otherwise the canvas keeps the render mode it already has.
    if (!NeedSpaceCameraMode || !_canvas) return;
    auto* canvas = _canvas->GetComponent<engine::ui::Canvas>();
    if (!canvas) return;
    canvas->renderMode = engine::ui::RenderMode::ScreenCamera;
    canvas->worldCamera = engine::Camera::Main();
}

engine::Transform* UIManager::ScreenLayer(PanelDisplayLayer layer) const {
    switch (layer) {
        case PanelDisplayLayer::layer01:
            return layer01Transform.Get();
        case PanelDisplayLayer::layer02:
            return layer02Transform.Get();
        case PanelDisplayLayer::layer03:
            return layer03Transform.Get();
        case PanelDisplayLayer::layer04:
            return layer04Transform.Get();
        case PanelDisplayLayer::layer05:
            return layer05Transform.Get();
    }
    // Reached for a value outside the five enumerators; ShowPanel treats the null like an
    // unassigned layer.
    return nullptr;
}

engine::Transform* UIManager::WorldLayer(PanelDisplayLayer layer) const {
    switch (layer) {
        case PanelDisplayLayer::layer01:
            return Wlayer01Transform.Get();
        case PanelDisplayLayer::layer02:
            return Wlayer02Transform.Get();
        case PanelDisplayLayer::layer03:
            return Wlayer03Transform.Get();
        case PanelDisplayLayer::layer04:
            return Wlayer04Transform.Get();
        case PanelDisplayLayer::layer05:
            return Wlayer05Transform.Get();
    }
    return nullptr;
}

engine::GameObject* UIManager::ShowPanel(const engine::Prefab* panel, PanelDisplayLayer layer,
                                         bool wordSpace) {
    if (!panel) {
        engine::Log::Error("VeskFramework: 面板显示失败！要显示的面板预制体为null");
        return nullptr;
    }
    // One instance per template. A second call gives null rather than the open instance, which
    // GetPanelShowed returns.
    if (IsPanelShowed(panel)) return nullptr;
    engine::GameObject* instance = nullptr;
    if (wordSpace) {
        instance = engine::Instantiate(*panel);
        // Parented to the world canvas first, then to the layer, so a panel whose layer is unset
        // still ends up under the canvas.
        instance->transform()->SetParent(TransformOf(worldCanvas), true);
        if (engine::Transform* target = WorldLayer(layer))
            instance->transform()->SetParent(target, true);
    } else {
        // Built under its layer directly: the template's layout relative to the canvas holds.
        engine::Transform* target = ScreenLayer(layer);
        // An unset layer falls back to the canvas root.
        instance = engine::Instantiate(*panel, target ? target : TransformOf(_canvas));
    }
    // The instance takes its template's name, the same name that the string overloads compare.
    instance->name = panel->name;
    // The template pointer is the key, so two templates with equal names can be open side by side.
    panelDictionary.emplace_back(panel, engine::Ref<engine::GameObject>(instance));
    return instance;
}

void UIManager::HidePanel(const engine::Prefab* panel) {
    if (!panel) {
        engine::Log::Error("VeskFramework: 要隐藏的面板预制体为null");
        return;
    }
    auto it = std::find_if(panelDictionary.begin(), panelDictionary.end(),
                           [&](const auto& entry) { return entry.first == panel; });
    if (it == panelDictionary.end()) return;
    // The reference is copied and the entry erased before the object is destroyed. Anything that
    // runs during destruction and asks IsPanelShowed already sees the panel as closed, and the
    // iterator is not used after a possible change to the vector.
    engine::Ref<engine::GameObject> instance = it->second;
    panelDictionary.erase(it);
    if (instance) engine::DestroyImmediate(instance.Get());
}

// Closes the first match in opening order. If templates A and B are both named "Shop" and A was
// opened first, A closes and B stays.
void UIManager::HidePanel(const std::string& panelName) {
    for (const auto& [panel, instance] : panelDictionary) {
        if (panel->name == panelName) {
            // The call erases from the vector being walked, which invalidates the loop's
            // iterators, so the method has to return straight after it.
            HidePanel(panel);
            return;
        }
    }
}

bool UIManager::IsPanelShowed(const engine::Prefab* panel) const {
    if (!panel) return false;
    // Tests the key alone, not whether the instance still exists. A panel therefore counts as
    // shown until HidePanel removes its entry.
    return std::any_of(panelDictionary.begin(), panelDictionary.end(),
                       [&](const auto& entry) { return entry.first == panel; });
}

bool UIManager::IsPanelShowed(const std::string& panelName) const {
    return std::any_of(panelDictionary.begin(), panelDictionary.end(),
                       [&](const auto& entry) { return entry.first->name == panelName; });
}

// Null means the template has no entry or its instance is gone.
engine::GameObject* UIManager::GetPanelShowed(const engine::Prefab* panel) const {
    for (const auto& [key, instance] : panelDictionary)
        if (key == panel) return instance.Get();
    return nullptr;
}

void UIManager::ShowTips(const std::string& infoText) {
    if (UITips) UITips->AddTip(infoText);
}

void UIManager::ShowPrivacyPanel(PanelDisplayLayer layer) {
    // An unassigned privacy template ends in ShowPanel's null check, which logs it.
    ShowPanel(uiPrivacyPanelPrefab, layer, false);
}

void UIManager::HidePrivacyPanel() {
    HidePanel(uiPrivacyPanelPrefab);
}

void UIManager::SetObjToWordCanvas(engine::GameObject* targetobj, engine::Transform* Wlayer) {
    if (targetobj) targetobj->transform()->SetParent(Wlayer, true);
}

}  // namespace VeskStudio::Frame::_02_Manager
