#pragma once
// UI_BallLeftItem: one row of the workshop's bead stock: the bead's picture, name and
// count, and a button that puts one bead onto the bracelet, from the stock while there
// is any, else bought on the spot for ball coins (a bought bead goes straight onto the
// bracelet, never through the stock). Rows come from the object pool; a row keeps its
// visible parts (`child`) off until the list finds it inside the visible area.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class DiyScData;

class UI_BallLeftItem : public engine::Behaviour {
  public:
    int32_t id = 0;
    engine::Ref<engine::ui::Image> ballImage;
    engine::Ref<engine::ui::Text> ballNameText;
    engine::Ref<engine::ui::Text> ballleftText;
    engine::Ref<engine::ui::Button> addBtn;
    engine::Ref<engine::GameObject> addBtnTextObject;    ///< caption for adding from the stock
    engine::Ref<engine::GameObject> buyPriceTextObject;  ///< caption for buying, reads the price
    std::vector<engine::Ref<engine::GameObject>> child;  ///< the row's visible parts
    int32_t buyBallPrice = 5000;
    bool isEmptyLeft = false;
    int32_t currentLeftNum = 0;
    std::shared_ptr<DiyScData> currentDiyScData;

    static constexpr int32_t kSlotCount = 12;
    /// The row that has just run out stays a plain, unpressable add button until no finger
    /// has touched the screen for this long: a quick tap after the last bead never buys.
    static constexpr float kBuyArmSeconds = 0.6f;
    static constexpr const char* kLeftPrefix = "剩: ";

    /// `_itemIndex` is not used: the list lays rows out in creation order.
    void SetupBallLeftItem(int32_t _id, const std::string& ballName,
                           const engine::Sprite* _ballSprite, int32_t leftNum,
                           std::shared_ptr<DiyScData> _currentDiyScData, int32_t _itemIndex = 0);
    void ChangeAddBtnText();
    void OnClickAddBtn();
    void AddBallToDesk(bool isBuyType);
    /// From the stock: one bead fewer, saved, then "OnSCDiyBallAdd".
    void AddBallToDesk(int32_t ballId);
    /// Bought: "OnSCDiyBallAdd", then the price taken.
    void AddBallToDeskByBuy(int32_t ballId);
    void HideChild();
    void ShowChild();
    void SetCurrentDiyScData(std::shared_ptr<DiyScData> diyScData);
    void UpdateAddButtonState();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnGFBallReturn(int32_t ballId);
    void OnMakingSC();
    void OnFinishSC();
    void ShowLeft();
    void SetChildrenActive(bool active);
    void StartArmingBuy();
    void StopArmingBuy();
    engine::Routine DoArmBuy();

    bool addBtnWired_ = false;
    bool armingBuy_ = false;
    engine::RoutineHandle armBuy_;
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
