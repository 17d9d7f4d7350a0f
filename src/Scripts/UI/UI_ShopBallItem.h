#pragma once
// UI_ShopBallItem: one bead pack of the shop's offer. Its place in the offer decides the
// pack (10 beads for 10000, 3 for 5000, 1 for 2000) and the discount badge; buying checks
// the coins, adds the beads to the stock and takes the price.

#include "Scripts/BallDiscountType.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

#include <cstdint>
#include <string>

class DiyBallObject;

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

class UI_ShopBallItem : public engine::Behaviour {
  public:
    std::string ballID;
    BallDiscountType discountType = BallDiscountType::None;
    engine::Ref<engine::ui::Image> BallImage;
    engine::Ref<engine::ui::Text> BallNameText;
    engine::Ref<engine::ui::Text> buyBtnPriceText;
    engine::Ref<engine::ui::Button> BuyBtn;
    engine::Ref<engine::GameObject> DiscountLabel_8;
    engine::Ref<engine::GameObject> DiscountLabel_5;
    int32_t price = 0;
    int32_t addNum = 0;
    std::string ballName;

    /// Shows bead `ballID` as the pack of `discountType`; nothing without a bead.
    void SetupUIShopItem(const std::string& ballID, BallDiscountType discountType,
                         const DiyBallObject* diyBallObject);
    void OnBuyBtnClicked();

  protected:
    void OnEnable() override;
    void OnDestroy() override;

  private:
    void SetBadges(bool showFive, bool showEight);
};
