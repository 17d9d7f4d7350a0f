#include "Scripts/UI/UI_GFPanel.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/07_UI/ButtonWiring.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/IAdSDK.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Frame/02_Manager/11_Timer/TimerManager.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Scripts/DiyScData.h"
#include "Scripts/GameSounds.h"
#include "Scripts/Managers/BallSwitchManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/So/DiyBallConfigSo.h"
#include "Scripts/UI/UI_BallForDiy.h"
#include "Scripts/UI/UI_BallLeftItem.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

using VeskStudio::Frame::_01_Base::GameConst;
using VeskStudio::Frame::_02_Manager::ConfigManager;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::IAdSDK;
using VeskStudio::Frame::_02_Manager::PoolManager;
using VeskStudio::Frame::_02_Manager::SDKConst;
using VeskStudio::Frame::_02_Manager::SDKManager;
using VeskStudio::Frame::_02_Manager::TimerManager;
using VeskStudio::Frame::_02_Manager::UIManager;

namespace {

// The 12 is written into the text, while OnMakeBtnClick tests against kSlotCount, so the two must
// be changed together.
constexpr const char* kNotFullTip = "请填满12颗珠子再开始制作";
constexpr const char* kLeftTimePrefix = "剩余 ";
// Height over width of a 16:9 portrait screen, at which the desk has scale 1.
constexpr float kReferenceAspect = 1.7777778f;
constexpr float kBotAreaHeight = 700.0f;

const DiyBallConfigSo* Beads() {
    return ConfigManager::Instance ? ConfigManager::Instance->DiyBallConfig : nullptr;
}

const DiyBallObject* BeadOf(int32_t id) {
    const DiyBallConfigSo* config = Beads();
    return config ? config->GetBallObject(id) : nullptr;
}

float RemainingMakingTime(const std::string& timerID) {
    return TimerManager::Instance ? TimerManager::Instance->GetRemainingTime(timerID) : -1.0f;
}

// Any one of the three conditions keeps a record open, so one marked finished but still under work
// is picked up again.
bool IsUnfinished(const DiyScData& record) {
    return record.isMaking || record.isUnderWork || !record.isFinished;
}

}  // namespace

// ---- opening ------------------------------------------------------------------------

void UI_GFPanel::OnStart() {
    iAdSDK = SDKManager::Instance ? SDKManager::Instance->GetSDK<IAdSDK>() : nullptr;
    if (popupCloseBtn) popupCloseBtn->onClick.Add(engine::Bind(this, &UI_GFPanel::OnPopupClose));
    if (finishPopup) finishPopup->SetActive(false);
    Init();
    if (SDKManager::Instance && SDKManager::Instance->sdkConfigFile)
        makeAccPlacementId =
            SDKManager::Instance->sdkConfigFile->GetTakuAdPlacementID(makeAccPlacementName);
}

void UI_GFPanel::Init() {
    _playerData = GameDataManager::Instance ? GameDataManager::Instance->PlayerData() : nullptr;
    transform()->SetLocalPosition({0.0f, 0.0f, kLocalZ});
    SetScaleAndHeight();
    WireButtons(true);
    if (!_playerData) return;
    if (ballCoinText) ballCoinText->SetText(std::to_string(_playerData->ballCoins));
    // The order matters: overdue bracelets are completed first, so that the popup finds them
    // finished and SetCurrentSCID does not take them for bracelets still being made.
    CheckMakingSCAndTimerIsZero();
    CheckAndShowCompletionPopup();
    SetCurrentSCID();
    StartRoutine(DoGenerateBallLeftItem());
    if (scrollRect) scrollRect->onValueChanged.Add(engine::Bind(this, &UI_GFPanel::OnScroll));
    // A bracelet still being made gets its cover at once, without the slide used after a click on
    // the make button.
    if (currentDiyScData && currentDiyScData->isMaking) ShowCover(true);
    Subscribe();
}

void UI_GFPanel::Subscribe() {
    EventManager* bus = EventManager::Instance.Get();
    if (!bus || !subscriptions_.Empty()) return;
    subscriptions_.Add<int32_t>(*bus, ProjectConst::OnSCDiyBallAdd,
                                engine::Bind(this, &UI_GFPanel::OnSCDiyBallAdd));
    subscriptions_.Add<UI_BallForDiy*, UI_BallForDiy*>(
        *bus, ProjectConst::OnGFBallSwap, engine::Bind(this, &UI_GFPanel::OnGFBallSwap));
    subscriptions_.Add<std::string>(*bus, GameConst::TimerTick,
                                    engine::Bind(this, &UI_GFPanel::OnTimerUpdate));
    subscriptions_.Add<std::string>(*bus, GameConst::TimerComplete,
                                    engine::Bind(this, &UI_GFPanel::OnTimerComplete));
    subscriptions_.Add<int32_t>(*bus, ProjectConst::OnPlayerBallCoinNumChange,
                                engine::Bind(this, &UI_GFPanel::OnPlayerBallCoinNumChange));
    subscriptions_.Add<std::string>(*bus, SDKConst::OnRewardVedioReward,
                                    engine::Bind(this, &UI_GFPanel::OnRewardVideoReward));
}

void UI_GFPanel::WireButtons(bool wire) {
    // The flag lets a repeated call do nothing, so no handler is added twice.
    if (wire == buttonsWired_) return;
    VeskStudio::Frame::_02_Manager::WireButtons<UI_GFPanel>(
        this,
        {{backBtn.Get(), &UI_GFPanel::OnBackBtnClick},
         {clearBtn.Get(), &UI_GFPanel::OnClearBtnClick},
         {makeBtn.Get(), &UI_GFPanel::OnMakeBtnClick},
         {makeTimerAccBtn.Get(), &UI_GFPanel::OnMakeTimerAccBtnClick}},
        wire);
    buttonsWired_ = wire;
}

void UI_GFPanel::SetScaleAndHeight() {
    if (!botArea || !makeContainer) return;
    // Taller screens give the desk more room; wider ones keep the reference layout whole.
    const float s = std::max(1.0f, (static_cast<float>(engine::Screen::height()) /
                                    static_cast<float>(engine::Screen::width())) /
                                       kReferenceAspect);
    makeContainer->transform()->SetLocalScale(glm::vec3(s));
    botArea->SetSizeDelta({botArea->sizeDelta().x, s * kBotAreaHeight});
}

void UI_GFPanel::CheckMakingSCAndTimerIsZero() {
    if (!_playerData) return;
    const bool anyMaking =
        std::any_of(_playerData->DiyScDatas.begin(), _playerData->DiyScDatas.end(),
                    [](const auto& r) { return r && r->isMaking; });
    if (!anyMaking || RemainingMakingTime(timerID) > 0.0f) return;
    for (const auto& record : _playerData->DiyScDatas)
        if (record && record->isMaking) record->CompleteMaking();
    Save();
}

void UI_GFPanel::SetCurrentSCID() {
    if (!_playerData) return;
    std::shared_ptr<DiyScData> open;
    int32_t highest = 0;
    for (const auto& record : _playerData->DiyScDatas) {
        if (!record) continue;
        highest = std::max(highest, record->id);
        if (IsUnfinished(*record) && (!open || record->id > open->id)) open = record;
    }
    if (open) {
        SetCurrentDiyBall(open);
        std::vector<Placement> placements;
        for (const auto& entry : open->DiyBallObjects)
            if (entry) placements.push_back({entry->id, entry->slotPosition});
        rebuild_ = StartRoutine(DoGenerateCurrentDiyBall(open->id, std::move(placements)));
        return;
    }
    const int32_t newId = _playerData->DiyScDatas.empty() ? 1 : highest + 1;
    std::shared_ptr<DiyScData> fresh = _playerData->GetDiyScData(newId);
    fresh->isUnderWork = true;
    SetCurrentDiyBall(fresh);
    Save();
}

void UI_GFPanel::SetCurrentDiyBall(std::shared_ptr<DiyScData> diyScData) {
    currentDiyScData = std::move(diyScData);
}

engine::Routine UI_GFPanel::DoGenerateCurrentDiyBall(int32_t recordId,
                                                     std::vector<Placement> placements) {
    // The saved beads go back one by one; beads added meanwhile take the slots after them.
    for (const Placement& p : placements) {
        // A making that finished meanwhile has left the desk to a new bracelet.
        if (!currentDiyScData || currentDiyScData->id != recordId) co_return;
        currentPlaceIndex = std::max(currentPlaceIndex, p.slotPosition);
        if (!PlaceBall(p.id, p.slotPosition)) co_return;
        co_await engine::Seconds{kRebuildInterval};
    }
}

engine::Routine UI_GFPanel::DoGenerateBallLeftItem() {
    const DiyBallConfigSo* config = Beads();
    if (!config || !ballLeftItemPrefab || !ballInfoContainer || !PoolManager::Instance) co_return;
    for (const auto& [id, bead] : config->DiyBallObjects) {
        UI_BallLeftItem* row = PoolManager::Instance->GetGameObject<UI_BallLeftItem>(
            *ballLeftItemPrefab, ballInfoContainer->gameObject());
        if (!row) co_return;
        generatedUIBallLeftItems.emplace_back(row);
        row->SetupBallLeftItem(id, bead.ballName, bead.ballSprite,
                               _playerData ? _playerData->GetBallData(id, "")->currentNum : 0,
                               currentDiyScData);
        row->UpdateAddButtonState();
        co_await engine::NextFrame{};
    }
    isFinishGeneratingUIBallLeftItem = true;
    SetScrollViewItems();
    GiveRowsCurrentRecord();
    // Rows start with their parts hidden: show the ones in view without waiting for a scroll.
    OnScroll(scrollRect ? scrollRect->normalizedPosition() : glm::vec2(0.0f));
}

void UI_GFPanel::GiveRowsCurrentRecord() {
    for (const auto& row : generatedUIBallLeftItems) {
        if (!row) continue;
        row->SetCurrentDiyScData(currentDiyScData);
        row->UpdateAddButtonState();
    }
}

// ---- placing, swapping, clearing ------------------------------------------------------

bool UI_GFPanel::PlaceBall(int32_t ballId, int32_t slot) {
    const DiyBallObject* bead = BeadOf(ballId);
    if (!bead || !bead->prefab3D || !PoolManager::Instance) return false;
    if (slot < 0 || slot >= static_cast<int32_t>(ballSlots.size()) ||
        !ballSlots[static_cast<size_t>(slot)])
        return false;
    engine::Transform* slotTransform = ballSlots[static_cast<size_t>(slot)].Get();
    engine::GameObject* go =
        PoolManager::Instance->GetGameObject(*bead->prefab3D, slotTransform->gameObject());
    if (!go) return false;
    // Seen by the camera that draws the desk.
    go->SetLayer(slotTransform->gameObject()->layer());
    go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    engine::Tween::KillTweensOf(go->transform());
    go->transform()->SetLocalScale(glm::vec3(0.0f));
    engine::Tween::Scale(go->transform(), kBallScale, kGrowSeconds);
    if (UI_BallForDiy* ball = go->GetComponent<UI_BallForDiy>()) ball->SetupBall(ballId, slot);
    return true;
}

void UI_GFPanel::OnSCDiyBallAdd(int32_t ballId) {
    if (!currentDiyScData || !BeadOf(ballId)) return;
    // Index = slot: the next free slot is the number of beads on the record, whatever the
    // opening rebuild has placed so far.
    const auto slot = static_cast<int32_t>(currentDiyScData->DiyBallObjects.size());
    if (slot >= kSlotCount) return;
    currentPlaceIndex = slot;
    if (!PlaceBall(ballId, slot)) return;
    auto entry = std::make_shared<DiyScSlotPlaceDta>();
    entry->id = ballId;
    entry->slotPosition = slot;
    currentDiyScData->DiyBallObjects.push_back(std::move(entry));
    currentDiyScData->isUnderWork = true;
    readyToMake = currentDiyScData->DiyBallObjects.size() >= static_cast<size_t>(kSlotCount);
    Save();
}

void UI_GFPanel::OnGFBallSwap(UI_BallForDiy* ball1, UI_BallForDiy* ball2) {
    if (!currentDiyScData || !ball1 || !ball2) return;
    auto& list = currentDiyScData->DiyBallObjects;
    auto find = [&list](int32_t slot) {
        return std::find_if(list.begin(), list.end(),
                            [slot](const auto& e) { return e && e->slotPosition == slot; });
    };
    auto first = find(ball1->slotPosition);
    auto second = find(ball2->slotPosition);
    if (first == list.end() || second == list.end()) return;
    std::swap((*first)->slotPosition, (*second)->slotPosition);
    std::iter_swap(first, second);
    Save();
}

void UI_GFPanel::OnClearBtnClick() {
    // Under the cover while making: the beads belong to the bracelet being made.
    if (!currentDiyScData || !_playerData || currentDiyScData->isMaking) return;
    // Saved beads still to come back would land on a desk the record says is empty.
    StopRoutine(rebuild_);
    currentPlaceIndex = -1;
    const auto entries = currentDiyScData->DiyBallObjects;
    for (const auto& entry : entries) {
        if (!entry) continue;
        _playerData->GetBallData(entry->id, "")->currentNum += 1;
        if (EventManager::Instance)
            EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnGFBallReturn, entry->id);
    }
    currentDiyScData->DiyBallObjects.clear();
    currentDiyScData->isUnderWork = true;
    currentDiyScData->isFinished = false;
    readyToMake = false;
    Save();
    GameSounds::PlayButtonClick();
}

UI_BallForDiy* UI_GFPanel::BallInSlot(int32_t slot) const {
    if (slot < 0 || slot >= static_cast<int32_t>(ballSlots.size()) ||
        !ballSlots[static_cast<size_t>(slot)])
        return nullptr;
    const engine::Transform* t = ballSlots[static_cast<size_t>(slot)].Get();
    for (int i = 0; i < t->childCount(); ++i)
        if (auto* ball = t->GetChild(i)->gameObject()->GetComponent<UI_BallForDiy>();
            ball && !ball->IsHiding())
            return ball;
    return nullptr;
}

// ---- making -------------------------------------------------------------------------

void UI_GFPanel::OnMakeBtnClick() {
    if (!currentDiyScData || currentDiyScData->isMaking) return;
    if (currentDiyScData->DiyBallObjects.size() < static_cast<size_t>(kSlotCount)) {
        if (UIManager::Instance) UIManager::Instance->ShowTips(kNotFullTip);
        return;
    }
    currentDiyScData->StartMaking();
    Save();
    ShowCover(false);
    if (TimerManager::Instance)
        TimerManager::Instance->SetTimer(timerID, static_cast<float>(makingTimer));
    UpdateTimerDisplay();
    GameSounds::PlayButtonClick();
}

void UI_GFPanel::SetSlotsActive(bool active) {
    for (const auto& slot : ballSlots)
        if (slot) slot->gameObject()->SetActive(active);
}

void UI_GFPanel::ShowCover(bool showFast) {
    SetSlotsActive(false);
    if (auto* cover = coverObject
                          ? dynamic_cast<engine::ui::RectTransform*>(coverObject->transform())
                          : nullptr) {
        engine::Tween::KillTweensOf(cover);
        if (showFast)
            cover->SetAnchoredPosition({0.0f, 0.0f});
        else
            engine::Tween::AnchorPos(cover, {0.0f, 0.0f}, kCoverSeconds);
    }
    UpdateTimerDisplay();
    if (EventManager::Instance) EventManager::Instance->EventTrigger(ProjectConst::OnMakingSC);
}

void UI_GFPanel::HideCover() {
    SetSlotsActive(true);
    for (int32_t slot = 0; slot < static_cast<int32_t>(ballSlots.size()); ++slot)
        if (UI_BallForDiy* ball = BallInSlot(slot)) ball->HideBall();
    if (auto* cover = coverObject
                          ? dynamic_cast<engine::ui::RectTransform*>(coverObject->transform())
                          : nullptr) {
        engine::Tween::KillTweensOf(cover);
        engine::Tween::AnchorPos(cover, {0.0f, kCoverAwayY}, kCoverSeconds);
    }
}

void UI_GFPanel::UpdateTimerDisplay() {
    if (!makeCountDownTimerText || !TimerManager::Instance) return;
    makeCountDownTimerText->SetText(kLeftTimePrefix +
                                    TimerManager::Instance->GetRemainingTimeWithHmsFormat(timerID));
}

void UI_GFPanel::OnTimerUpdate(std::string id) {
    if (id == timerID) UpdateTimerDisplay();
}

void UI_GFPanel::OnTimerComplete(std::string id) {
    // Only the bracelet being made can finish; a composing one stays as it is.
    if (id != timerID || !currentDiyScData || !currentDiyScData->isMaking) return;
    currentDiyScData->CompleteMaking();
    currentDiyScData->hasNotified = false;
    Save();
    if (makeCountDownTimerText)
        makeCountDownTimerText->SetText(std::string(kLeftTimePrefix) + "00:00:00");
    CheckAndShowCompletionPopup();
    HideCover();
    SetCurrentSCID();
    currentPlaceIndex = -1;
    GiveRowsCurrentRecord();
    if (EventManager::Instance) EventManager::Instance->EventTrigger(ProjectConst::OnFinishSC);
}

void UI_GFPanel::CheckAndShowCompletionPopup() {
    if (!_playerData) return;
    std::shared_ptr<DiyScData> done;
    for (const auto& record : _playerData->DiyScDatas)
        if (record && record->isFinished && !record->hasNotified &&
            (!done || record->id > done->id))
            done = record;
    if (!done) return;
    if (finishPopup) {
        finishPopup->SetActive(true);
        for (size_t i = 0; i < done->DiyBallObjects.size() && i < popUpImages.size(); ++i) {
            const DiyBallObject* bead =
                done->DiyBallObjects[i] ? BeadOf(done->DiyBallObjects[i]->id) : nullptr;
            if (bead && popUpImages[i]) popUpImages[i]->SetSprite(bead->ballSprite);
        }
    }
    done->hasNotified = true;
    Save();
}

void UI_GFPanel::OnPlayerBallCoinNumChange(int32_t balance) {
    if (ballCoinText) ballCoinText->SetText(std::to_string(balance));
}

void UI_GFPanel::OnPopupClose() {
    if (finishPopup) finishPopup->SetActive(false);
}

// ---- shortening by video ------------------------------------------------------------

void UI_GFPanel::OnMakeTimerAccBtnClick() {
    GameSounds::PlayButtonClick();
    if (makeAccPlacementId && iAdSDK) iAdSDK->ShowRewardedVideoAd(makeAccPlacementId);
}

void UI_GFPanel::OnRewardVideoReward(std::string placementId) {
    if (makeAccPlacementId && placementId == *makeAccPlacementId)
        StartRoutine(DoCompleteMakingInstantly());
}

engine::Routine UI_GFPanel::DoCompleteMakingInstantly() {
    co_await engine::Seconds{1.0f};
    CompleteMakingInstantly();
}

void UI_GFPanel::CompleteMakingInstantly() {
    if (!currentDiyScData || !currentDiyScData->isMaking || !TimerManager::Instance) return;
    TimerManager& timers = *TimerManager::Instance;
    if (timers.GetRemainingTime(timerID) <= 0.0f) {
        if (EventManager::Instance)
            EventManager::Instance->EventTrigger<std::string>(GameConst::TimerComplete, timerID);
        return;
    }
    timers.PauseTimer(timerID);
    timers.SetTimer(timerID, kShortenedSeconds);
    timers.ResumeTimer(timerID);
}

// ---- the stock list's culling -----------------------------------------------------------

void UI_GFPanel::SetScrollViewItems() {
    // Until this has run the rect list is empty, so a scroll during the row routine changes
    // nothing.
    generatedUIBallLeftItemsRects.clear();
    for (const auto& row : generatedUIBallLeftItems)
        if (row)
            if (auto* rect = dynamic_cast<engine::ui::RectTransform*>(row->transform()))
                generatedUIBallLeftItemsRects.emplace_back(rect);
    canvasCamera = engine::Camera::Main();
}

void UI_GFPanel::OnScroll(glm::vec2) {
    for (size_t i = 0;
         i < generatedUIBallLeftItemsRects.size() && i < generatedUIBallLeftItems.size(); ++i) {
        UI_BallLeftItem* row = generatedUIBallLeftItems[i].Get();
        const engine::ui::RectTransform* rect = generatedUIBallLeftItemsRects[i].Get();
        if (!row || !rect) continue;
        if (IsRectVisible(*rect))
            row->ShowChild();
        else
            row->HideChild();
    }
}

bool UI_GFPanel::IsRectVisible(const engine::ui::RectTransform& rectTransform) const {
    // The visible part of the list: the screen, narrowed to the scroll view's viewport.
    engine::ui::Rect visible{{0.0f, 0.0f},
                             {static_cast<float>(engine::Screen::width()),
                              static_cast<float>(engine::Screen::height())}};
    if (scrollRect) {
        const auto* view =
            scrollRect->viewport
                ? scrollRect->viewport.Get()
                : dynamic_cast<const engine::ui::RectTransform*>(scrollRect->transform());
        if (view) visible = visible.Intersect(view->ScreenRect());
    }
    const engine::ui::Canvas* canvas = rectTransform.canvas();
    const bool overlay =
        !canvas || canvas->renderMode == engine::ui::RenderMode::ScreenOverlay || !canvasCamera;
    for (const glm::vec3& corner : rectTransform.GetWorldCorners()) {
        // An overlay canvas's world space is already screen pixels.
        const glm::vec3 p = overlay ? glm::vec3(corner.x, corner.y, 1.0f)
                                    : canvasCamera->WorldToScreenPoint(corner);
        if (p.z > 0.0f && visible.Contains({p.x, p.y})) return true;
    }
    return false;
}

void UI_GFPanel::PushAllBallLeftItemsToPool() {
    if (!PoolManager::Instance) return;
    // The rows came from the pool and go back to it rather than being destroyed with the panel.
    for (auto it = generatedUIBallLeftItems.rbegin(); it != generatedUIBallLeftItems.rend(); ++it)
        if (*it) PoolManager::Instance->PushGameObject((*it)->gameObject());
    generatedUIBallLeftItems.clear();
    generatedUIBallLeftItemsRects.clear();
}

// ---- closing ------------------------------------------------------------------------

void UI_GFPanel::OnBackBtnClick() {
    if (BallSwitchManager::Instance) BallSwitchManager::Instance->HideIndicator();
    // Now, while the rows live: the panel's own OnDestroy runs after its children's.
    PushAllBallLeftItemsToPool();
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    if (registry && registry->GetGFPanel() && UIManager::Instance)
        UIManager::Instance->HidePanel(registry->GetGFPanel());
    GameSounds::PlayButtonClick();
}

void UI_GFPanel::OnDestroy() {
    WireButtons(false);
    // Wired in OnStart outside WireButtons, so it is removed on its own.
    if (popupCloseBtn) popupCloseBtn->onClick.Remove(engine::Bind(this, &UI_GFPanel::OnPopupClose));
    if (scrollRect) scrollRect->onValueChanged.Remove(engine::Bind(this, &UI_GFPanel::OnScroll));
    PushAllBallLeftItemsToPool();
    subscriptions_.RemoveAll();
}

void UI_GFPanel::Save() {
    if (GameDataManager::Instance) GameDataManager::Instance->SavePlayerData();
}
