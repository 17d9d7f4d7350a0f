#pragma once
// UIManager: owns the persistent UI canvas. Opens a panel by instantiating its template
// once under one of five display layers, remembers the open instance by its template, and
// closes it by destroying it; shows toasts through UITips.

#include "Frame/02_Manager/07_UI/PanelDisplayLayer.h"
#include "Frame/02_Manager/07_UI/UITips.h"
#include "Frame/02_Manager/ManagerBase.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"

#include <glm/vec2.hpp>

#include <string>
#include <utility>
#include <vector>

namespace VeskStudio::Frame::_02_Manager {

class UIManager : public ManagerBase<UIManager> {
  public:
    bool NeedSpaceCameraMode = false;
    engine::Ref<engine::GameObject> _canvas;
    engine::Ref<engine::GameObject> layer01, layer02, layer03, layer04, layer05;
    engine::Ref<_02_Manager::UITips> UITips;
    engine::Ref<engine::Transform> layer01Transform, layer02Transform, layer03Transform,
        layer04Transform, layer05Transform;
    glm::vec2 _referenceResolutions{0.0f};
    engine::Ref<engine::GameObject> worldCanvas;
    engine::Ref<engine::GameObject> Wlayer01, Wlayer02, Wlayer03, Wlayer04, Wlayer05;
    bool IsVertical = true;
    const engine::Prefab* collectivItemPrefab = nullptr;
    std::pair<int32_t, int32_t> itemRandNum{0, 0};
    float tweenDelay = 0.0f;
    const engine::Prefab* uiPrivacyPanelPrefab = nullptr;
    engine::Ref<engine::Transform> Wlayer01Transform, Wlayer02Transform, Wlayer03Transform,
        Wlayer04Transform, Wlayer05Transform;
    /// Open panels, template -> instance, in the order they were opened.
    std::vector<std::pair<const engine::Prefab*, engine::Ref<engine::GameObject>>> panelDictionary;
    std::vector<engine::Ref<engine::ui::Image>> itemList;
    int32_t itemNum = 0;

    const engine::Prefab* UIPrivacyPanelPrefab() const { return uiPrivacyPanelPrefab; }

    void Init() override;
    void SetCanvasCamera();

    /// The new instance, or null when the template is null (logged) or already open.
    engine::GameObject* ShowPanel(const engine::Prefab* panel, PanelDisplayLayer layer,
                                  bool wordSpace);
    void HidePanel(const engine::Prefab* panel);
    void HidePanel(const std::string& panelName);
    bool IsPanelShowed(const engine::Prefab* panel) const;
    bool IsPanelShowed(const std::string& panelName) const;
    engine::GameObject* GetPanelShowed(const engine::Prefab* panel) const;

    void ShowTips(const std::string& infoText);
    void ShowPrivacyPanel(PanelDisplayLayer layer);
    void HidePrivacyPanel();
    void SetObjToWordCanvas(engine::GameObject* targetobj, engine::Transform* Wlayer);

  private:
    void CanvasInit();
    engine::Transform* ScreenLayer(PanelDisplayLayer layer) const;
    engine::Transform* WorldLayer(PanelDisplayLayer layer) const;
};

}  // namespace VeskStudio::Frame::_02_Manager
