/*
 * Fills one shop row from an offer and turns a press of its button into an event. SetUpUIBooster
 * stores the offer, OnAddBtnClicked sends the stored id and price, and OnDestroy unhooks the
 * handler; no coins are checked or spent here.
 */
#include "Scripts/UI/UI_Booster.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Scripts/GameSounds.h"
#include "Scripts/ProjectConst.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace VeskStudio::Frame::_02_Manager;

void UI_Booster::SetUpUIBooster(const std::string& id, const std::string& mName,
                                const std::string& desc, int32_t price,
                                engine::Sprite* iconSprite) {
    _id = id;
    _boosterName = mName;
    _desc = desc;
    _price = price;
    // Each widget is optional, so a layout may leave one out while the stored fields still carry
    // the full offer.
    if (iconImage) {
        iconImage->SetSprite(iconSprite);
        // Without its picture the icon would be a blank square; the name says enough.
        iconImage->SetEnabled(iconSprite != nullptr);
    }
    if (nameText) nameText->SetText(mName);
    if (descText) descText->SetText(desc);
    if (priceText) priceText->SetText(std::to_string(price));
    if (addBtn) {
        // A row set up again keeps one handler.
        addBtn->onClick.Remove(engine::Bind(this, &UI_Booster::OnAddBtnClicked));
        addBtn->onClick.Add(engine::Bind(this, &UI_Booster::OnAddBtnClicked));
    }
}

void UI_Booster::OnAddBtnClicked() {
    GameSounds::PlayButtonClick();
    EventManager::Instance->EventTrigger<std::string, int32_t>(ProjectConst::OnBoosterAdd, _id,
                                                               _price);
}

void UI_Booster::OnDestroy() {
    // The button may outlive this row, so the bound handler is taken off before the row goes away.
    if (addBtn) addBtn->onClick.Remove(engine::Bind(this, &UI_Booster::OnAddBtnClicked));
}
