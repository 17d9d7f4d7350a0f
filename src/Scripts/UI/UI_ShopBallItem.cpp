#include "Scripts/UI/UI_ShopBallItem.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/GameSounds.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/So/DiyBallObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <charconv>

using VeskStudio::Frame::_02_Manager::UIManager;

namespace {

struct Pack {
    int32_t addNum;
    int32_t price;
};

Pack PackOf(BallDiscountType type) {
    switch (type) {
        case BallDiscountType::Discount5:
            return {10, 10000};
        case BallDiscountType::Discount8:
            return {3, 5000};
        case BallDiscountType::None:
            break;
    }
    return {1, 2000};
}

void Tip(const char* text) {
    if (UIManager::Instance) UIManager::Instance->ShowTips(text);
}

}  // namespace

void UI_ShopBallItem::OnEnable() {
    SetBadges(false, false);
}

void UI_ShopBallItem::SetBadges(bool showFive, bool showEight) {
    if (DiscountLabel_5) DiscountLabel_5->SetActive(showFive);
    if (DiscountLabel_8) DiscountLabel_8->SetActive(showEight);
}

void UI_ShopBallItem::SetupUIShopItem(const std::string& id, BallDiscountType type,
                                      const DiyBallObject* diyBallObject) {
    if (!diyBallObject || !BuyBtn) return;
    // A pooled item is set up again for every offer: one handler, one purchase per click.
    BuyBtn->onClick.Remove(engine::Bind(this, &UI_ShopBallItem::OnBuyBtnClicked));
    BuyBtn->onClick.Add(engine::Bind(this, &UI_ShopBallItem::OnBuyBtnClicked));
    if (!BallImage) return;
    BallImage->SetSprite(diyBallObject->ballSprite);
    ballID = id;
    discountType = type;
    const Pack pack = PackOf(type);
    price = pack.price;
    addNum = pack.addNum;
    if (BallNameText)
        BallNameText->SetText(diyBallObject->ballName + "(" + std::to_string(addNum) + "个)");
    if (buyBtnPriceText) buyBtnPriceText->SetText(std::to_string(price));
    SetBadges(type == BallDiscountType::Discount5, type == BallDiscountType::Discount8);
    ballName = diyBallObject->ballName;
}

void UI_ShopBallItem::OnBuyBtnClicked() {
    GameSounds::PlayButtonClick();
    GameDataManager* data = GameDataManager::Instance.Get();
    std::shared_ptr<PlayerData> record = data ? data->PlayerData() : nullptr;
    if (!record) return;
    if (record->ballCoins < price) {
        Tip("资源不够，请获取足够资源后再购买");
        return;
    }
    int32_t kind = 0;
    const auto [end, ec] = std::from_chars(ballID.data(), ballID.data() + ballID.size(), kind);
    if (ec == std::errc() && end == ballID.data() + ballID.size())
        record->GetBallData(kind, ballName)->currentNum += addNum;
    data->SubBallCoinNum(price);
    Tip("购买成功");
}

void UI_ShopBallItem::OnDestroy() {
    if (BuyBtn) BuyBtn->onClick.Remove(engine::Bind(this, &UI_ShopBallItem::OnBuyBtnClicked));
}
