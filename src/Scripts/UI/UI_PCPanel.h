#pragma once
// UI_PCPanel: the bracelet collection. Two tabs of cards, the bracelets unlocked by filling
// and the ones made in the workshop; a card opens the 3D view, where every swipe to the
// left turns the bracelet on by 10 degrees with a click, a short vibration and, when the
// player has set one, a floating line of text ending in " +1". The player's text is kept
// in the record's lastPCEditorText.
//
// Created by UIManager::ShowPanel and destroyed by HidePanel; cards, floating texts and 3D
// beads come from the pool and go back to it.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "Scripts/UI/UISCItemType.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class DiyScData;
class PlayerData;
class ScUnlockStatus;
class UI_PCText;

namespace engine {
class Mesh;
class Sprite;
class Texture;
}  // namespace engine

class UI_PCPanel : public engine::Behaviour,
                   public engine::ui::PointerDownHandler,
                   public engine::ui::DragHandler {
  public:
    engine::Ref<engine::ui::Text> unlockText, diyText;
    engine::Ref<engine::ui::Text> hintText;
    engine::Ref<engine::ui::Image> unlockBtnImage, diyBtnImage;
    glm::vec4 highlightColor{1.0f}, normalColor{1.0f};
    std::shared_ptr<const engine::Sprite> highlightSprite, normalSprite;
    engine::Ref<engine::ui::Button> backBtn, unlockBtn, diyBtn, textBtn;
    engine::Ref<engine::Transform> scItemContainer;
    const engine::Prefab* scItemPrefab = nullptr;
    const engine::Prefab* scItemDiyPrefab = nullptr;
    engine::Ref<engine::ui::Image> bgImage;
    /// The backdrop's tint behind the 3D view (set from the palette by the layout).
    glm::vec4 pcViewBackdropColor{0.3f, 0.15f, 0.2f, 1.0f};
    engine::Ref<engine::GameObject> frameObject;
    engine::Ref<engine::GameObject> pcContainer;
    engine::Ref<engine::GameObject> pcTarget;
    engine::Ref<engine::GameObject> pcTargetForDiy;
    std::vector<engine::Ref<engine::Transform>> pcTargetForDiyTrans;
    float swipeDistance = 0.1f;
    float rotationSpeed = 5.0f;
    glm::vec3 targetRotation{0.0f};
    bool isOnPc = false;
    const engine::Prefab* PCTextPrefab = nullptr;
    engine::Ref<engine::GameObject> textBtnContainer;
    engine::Ref<engine::GameObject> textEditor;
    engine::Ref<engine::Transform> textParent;
    engine::Ref<engine::ui::Button> textEditorBtn, noneTextBtn, diyTextBtn;
    engine::Ref<engine::ui::InputField> inputField;
    std::string currentText;
    bool isShowcurrentText = false;
    std::shared_ptr<PlayerData> playerData;
    float localPositionOffset = 4000.0f;
    UISCItemType scType = UISCItemType::UNLOCKED;
    glm::vec2 startTouchPosition{0.0f};
    float minSwipeDistance = 0.0f;
    float totalXRotation = 0.0f;

    static constexpr const char* kTextSuffix = " +1";
    static constexpr const char* kFillAmount = "_FillAmount";
    static constexpr float kTurnDegrees = 10.0f;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kBeadScale = 60.0f;
    static constexpr float kBeadGrowSeconds = 0.25f;
    static constexpr float kBackgroundSeconds = 1.0f;
    static constexpr int kVibrationMs = 30;

    void OnBackBtnClick();
    void OnUnlockBtnClick();
    void OnDiyBtnClick();
    void OnTextBtnClick();
    void OnTextEditorBtnClick();
    void OnNoneTextBtnClick();
    void OnDiyTextBtnClick();

    void OnBtnClicked(bool unlockBtnClick, bool diyBtnClick);
    void ClearItemContainer();
    void GetAndSetUnlockScItems();
    void GetAndSetDiyScItems();
    void SetHintText();
    void RotateObject(float angle);

    void OnStartPCForUnlock(engine::Mesh* mesh, engine::Texture* texture, UISCItemType type);
    void OnStartPCForDiy(std::vector<int32_t> ballIds, UISCItemType type);

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnBeginDrag(const engine::ui::PointerEvent&) override {}
    void OnDrag(const engine::ui::PointerEvent& event) override;
    void OnEndDrag(const engine::ui::PointerEvent&) override {}

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    engine::Routine DoClearItemContainer(std::vector<engine::Ref<engine::GameObject>> cards);
    engine::Routine DoSetUnlockItems(std::vector<std::shared_ptr<ScUnlockStatus>> unlockedList);
    engine::Routine DoSetDiyScItems(std::vector<std::shared_ptr<DiyScData>> finishedDiySCDdata);
    engine::Routine DoStartPCForDiy(std::vector<int32_t> ballIds);

    void EnterPcView(UISCItemType type);
    void LeavePcView();
    void ReturnDiyBeads();
    void ShowFloatingText();
    void Vibrate();
    void Save();
    void WireButtons(bool wire);
    void AllowBeadSwitch(bool allowed);

    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
    bool buttonsWired_ = false;
    engine::RoutineHandle buildBeads_;
    engine::RoutineHandle clearCards_, fillCards_;
    /// Layers the 3D beads had in the pool, restored when they go back.
    std::vector<std::pair<engine::Ref<engine::GameObject>, int>> beadLayers_;
    /// The floating text shown last; the next one takes its place.
    engine::Ref<UI_PCText> floatingText_;
};
