#include "Scripts/UI/UI_BallLeftItem.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/DiyScData.h"
#include "Scripts/GameSounds.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::UIManager;

namespace {

constexpr const char* kMakingTip = "正在制作手串，请等待手串制作完毕！";
constexpr const char* kFullTip = "已经放满了，可以尝试开始制作！";
constexpr const char* kNoCoinsTip = "请先获取足够的资源，再来购买噢！";

void Tip(const char* text) {
    if (UIManager::Instance) UIManager::Instance->ShowTips(text);
}

// The pointer is borrowed from the manager's record: use it within the call and do not keep it.
PlayerData* Record() {
    return GameDataManager::Instance ? GameDataManager::Instance->PlayerData().get() : nullptr;
}

void RaiseAdd(int32_t ballId) {
    if (EventManager::Instance)
        EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnSCDiyBallAdd, ballId);
}

}  // namespace

// ---- life ---------------------------------------------------------------------------

void UI_BallLeftItem::OnEnable() {
    if (EventManager* bus = EventManager::Instance.Get(); bus && subscriptions_.Empty()) {
        subscriptions_.Add<int32_t>(*bus, ProjectConst::OnGFBallReturn,
                                    engine::Bind(this, &UI_BallLeftItem::OnGFBallReturn));
        subscriptions_.Add<>(*bus, ProjectConst::OnMakingSC,
                             engine::Bind(this, &UI_BallLeftItem::OnMakingSC));
        subscriptions_.Add<>(*bus, ProjectConst::OnFinishSC,
                             engine::Bind(this, &UI_BallLeftItem::OnFinishSC));
    }
    HideChild();
}

void UI_BallLeftItem::OnDisable() {
    if (addBtn && addBtnWired_)
        addBtn->onClick.Remove(engine::Bind(this, &UI_BallLeftItem::OnClickAddBtn));
    addBtnWired_ = false;
    subscriptions_.RemoveAll();
}

// ---- set-up -------------------------------------------------------------------------

void UI_BallLeftItem::SetupBallLeftItem(int32_t _id, const std::string& ballName,
                                        const engine::Sprite* _ballSprite, int32_t leftNum,
                                        std::shared_ptr<DiyScData> _currentDiyScData, int32_t) {
    id = _id;
    if (ballNameText) ballNameText->SetText(ballName);
    if (ballImage) ballImage->SetSprite(_ballSprite);
    if (addBtn && !addBtnWired_) {
        addBtn->onClick.Add(engine::Bind(this, &UI_BallLeftItem::OnClickAddBtn));
        addBtnWired_ = true;
    }
    isEmptyLeft = leftNum <= 0;
    currentLeftNum = std::max(leftNum, 0);
    StopArmingBuy();
    ChangeAddBtnText();
    ShowLeft();
    currentDiyScData = std::move(_currentDiyScData);
}

// Exactly one caption is on at a time. Call this after each change of isEmptyLeft, as the captions
// do not follow the flag by themselves.
void UI_BallLeftItem::ChangeAddBtnText() {
    if (buyPriceTextObject) buyPriceTextObject->SetActive(isEmptyLeft);
    if (addBtnTextObject) addBtnTextObject->SetActive(!isEmptyLeft);
}

void UI_BallLeftItem::SetCurrentDiyScData(std::shared_ptr<DiyScData> diyScData) {
    currentDiyScData = std::move(diyScData);
}

void UI_BallLeftItem::UpdateAddButtonState() {
    if (addBtn)
        addBtn->interactable = !armingBuy_ && !(currentDiyScData && currentDiyScData->isMaking);
}

void UI_BallLeftItem::StartArmingBuy() {
    StopRoutine(armBuy_);
    armingBuy_ = true;
    if (addBtn) addBtn->interactable = false;
    armBuy_ = StartRoutine(DoArmBuy());
}

void UI_BallLeftItem::StopArmingBuy() {
    StopRoutine(armBuy_);
    armingBuy_ = false;
}

engine::Routine UI_BallLeftItem::DoArmBuy() {
    float quiet = 0.0f;
    while (quiet < kBuyArmSeconds) {
        co_await engine::NextFrame{};
        quiet = engine::Input::TouchCount() == 0 ? quiet + engine::Time::unscaledDeltaTime() : 0.0f;
    }
    armingBuy_ = false;
    ChangeAddBtnText();
    UpdateAddButtonState();
}

void UI_BallLeftItem::ShowLeft() {
    // The count keeps its caption whatever changed it, so the row always reads the same way.
    if (ballleftText) ballleftText->SetText(kLeftPrefix + std::to_string(currentLeftNum));
}

// ---- adding -------------------------------------------------------------------------

void UI_BallLeftItem::OnClickAddBtn() {
    AddBallToDesk(isEmptyLeft);
    GameSounds::PlayButtonClick();
}

// The order decides which tip is shown: making comes before full, and full before missing coins.
// Both refusals come before any bead or coin is spent. With kSlotCount 12, an eleventh bead on the
// bracelet still leaves room for one more, a twelfth does not.
void UI_BallLeftItem::AddBallToDesk(bool isBuyType) {
    PlayerData* record = Record();
    if (!record) return;
    if (record->IsMakingDiySC) {
        Tip(kMakingTip);
        return;
    }
    const bool full = currentDiyScData &&
                      static_cast<int32_t>(currentDiyScData->DiyBallObjects.size()) >= kSlotCount;
    if (full) {
        Tip(kFullTip);
        return;
    }
    if (!isBuyType) {
        // id is an int32_t, so this picks the stock overload; a bool argument would call this
        // method again.
        AddBallToDesk(id);
    } else if (record->ballCoins >= buyBallPrice) {
        AddBallToDeskByBuy(id);
    } else {
        Tip(kNoCoinsTip);
    }
}

void UI_BallLeftItem::AddBallToDesk(int32_t ballId) {
    if (currentLeftNum > 0) {
        currentLeftNum -= 1;
        if (currentLeftNum == 0) {
            isEmptyLeft = true;
            StartArmingBuy();  // the caption turns to the price once armed
        }
    }
    ShowLeft();
    if (PlayerData* record = Record()) {
        record->GetBallData(ballId, "")->currentNum = currentLeftNum;
        GameDataManager::Instance->SavePlayerData();
    }
    RaiseAdd(ballId);
}

void UI_BallLeftItem::AddBallToDeskByBuy(int32_t ballId) {
    RaiseAdd(ballId);
    if (GameDataManager::Instance) GameDataManager::Instance->SubBallCoinNum(buyBallPrice);
}

// ---- events -------------------------------------------------------------------------

void UI_BallLeftItem::OnGFBallReturn(int32_t ballId) {
    if (ballId != id) return;
    currentLeftNum += 1;
    ShowLeft();
    isEmptyLeft = false;
    StopArmingBuy();
    ChangeAddBtnText();
    UpdateAddButtonState();
}

// Blocks the button at once; AddBallToDesk also checks the record's flag, so a direct call during
// making still gets the tip.
void UI_BallLeftItem::OnMakingSC() {
    if (addBtn) addBtn->interactable = false;
}

void UI_BallLeftItem::OnFinishSC() {
    if (addBtn) addBtn->interactable = !armingBuy_;
}

// ---- culling ------------------------------------------------------------------------

void UI_BallLeftItem::HideChild() {
    SetChildrenActive(false);
}

void UI_BallLeftItem::ShowChild() {
    SetChildrenActive(true);
}

// Null parts are skipped, and SetActive is called only on a real change, so the list may repeat
// the same state freely.
void UI_BallLeftItem::SetChildrenActive(bool active) {
    for (const auto& part : child)
        if (part && part->activeSelf() != active) part->SetActive(active);
}
