#pragma once
// UI_GFPanel: the bracelet workshop. Twelve beads are placed one after another into the
// slots of a 3D bracelet on the desk, from the stock rows below it (or bought on the
// spot); two placed beads can be swapped (BallSwitchManager), the desk can be cleared
// back into the stock, and twelve beads can be made into a bracelet over a persistent
// timer that runs on while the game is closed. A rewarded video shortens what is left
// to five seconds. When the making ends a popup shows the bracelet's beads once and a
// new, empty bracelet is put on the desk.
//
// The record on the desk keeps the entry at index i in slot i through adding, swapping
// and clearing. Opened on layer03 from the main panel; hiding destroys it.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Camera;
}
namespace VeskStudio::Frame::_02_Manager {
class IAdSDK;
}

class DiyScData;
class PlayerData;
class UI_BallForDiy;
class UI_BallLeftItem;

class UI_GFPanel : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> backBtn, clearBtn, makeBtn, makeTimerAccBtn;
    engine::Ref<engine::GameObject> makeContainer;
    engine::Ref<engine::ui::RectTransform> botArea;
    engine::Ref<engine::Transform> ballInfoContainer;
    const engine::Prefab* ballLeftItemPrefab = nullptr;
    engine::Ref<engine::ui::Text> ballCoinText;
    engine::Ref<engine::ui::Text> makeCountDownTimerText;
    std::vector<engine::Ref<engine::Transform>> ballSlots;  ///< index = slot number
    engine::Ref<engine::GameObject> coverObject;
    std::string timerID;
    int32_t makingTimer = 0;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::RectTransform> contentPanel;
    engine::Ref<engine::Camera> canvasCamera;
    std::vector<engine::Ref<UI_BallLeftItem>> generatedUIBallLeftItems;
    std::vector<engine::Ref<engine::ui::RectTransform>> generatedUIBallLeftItemsRects;
    bool isFinishGeneratingUIBallLeftItem = false;
    std::shared_ptr<PlayerData> _playerData;
    std::shared_ptr<DiyScData> currentDiyScData;
    bool readyToMake = false;
    int32_t currentPlaceIndex = -1;
    engine::Ref<engine::GameObject> finishPopup;
    engine::Ref<engine::ui::Button> popupCloseBtn;
    std::vector<engine::Ref<engine::ui::Image>> popUpImages;
    std::string makeAccPlacementName;
    std::optional<std::string> makeAccPlacementId;
    VeskStudio::Frame::_02_Manager::IAdSDK* iAdSDK = nullptr;

    static constexpr int32_t kSlotCount = 12;
    static constexpr float kBallScale = 60.0f;
    static constexpr float kGrowSeconds = 0.25f;
    static constexpr float kRebuildInterval = 0.15f;
    static constexpr float kCoverSeconds = 0.25f;
    static constexpr float kCoverAwayY = 2000.0f;
    static constexpr float kShortenedSeconds = 5.0f;
    static constexpr float kLocalZ = 4000.0f;

    void Init();
    void SetScaleAndHeight();
    void SetCurrentSCID();
    void SetCurrentDiyBall(std::shared_ptr<DiyScData> diyScData);
    void CheckMakingSCAndTimerIsZero();
    void CheckAndShowCompletionPopup();
    void ShowCover(bool showFast);
    void HideCover();
    void UpdateTimerDisplay();
    void SetScrollViewItems();
    void OnScroll(glm::vec2 position);
    bool IsRectVisible(const engine::ui::RectTransform& rectTransform) const;
    void PushAllBallLeftItemsToPool();
    void CompleteMakingInstantly();

    void OnBackBtnClick();
    void OnClearBtnClick();
    void OnMakeBtnClick();
    void OnMakeTimerAccBtnClick();
    void OnPopupClose();

    /// The bead placed in `slot`, or null.
    UI_BallForDiy* BallInSlot(int32_t slot) const;

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    struct Placement {
        int32_t id;
        int32_t slotPosition;
    };

    engine::Routine DoGenerateCurrentDiyBall(int32_t recordId, std::vector<Placement> placements);
    engine::Routine DoGenerateBallLeftItem();
    engine::Routine DoCompleteMakingInstantly();

    void OnSCDiyBallAdd(int32_t ballId);
    void OnGFBallSwap(UI_BallForDiy* ball1, UI_BallForDiy* ball2);
    void OnTimerUpdate(std::string id);
    void OnTimerComplete(std::string id);
    void OnPlayerBallCoinNumChange(int32_t balance);
    void OnRewardVideoReward(std::string placementId);

    bool PlaceBall(int32_t ballId, int32_t slot);
    void GiveRowsCurrentRecord();
    void SetSlotsActive(bool active);
    void WireButtons(bool wire);
    void Subscribe();
    void Save();

    bool buttonsWired_ = false;
    /// The opening rebuild of the saved beads; a clear ends it.
    engine::RoutineHandle rebuild_;
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
