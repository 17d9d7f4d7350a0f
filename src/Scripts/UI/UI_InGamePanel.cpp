#include "Scripts/UI/UI_InGamePanel.h"
#include "Scripts/SceneNames.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/05_Scene/LoadSceneManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/IAdSDK.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Scripts/BallType.h"
#include "Scripts/BoosterIds.h"
#include "Scripts/GameSounds.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>

using namespace VeskStudio::Frame::_02_Manager;
using engine::ui::Button;

namespace {

/// The panel's own fields for one booster, in the order of BoosterIds::Rows().
struct BoosterSlot {
    engine::Ref<Button> UI_InGamePanel::*button;
    std::string UI_InGamePanel::*placementName;
    std::optional<std::string> UI_InGamePanel::*placementId;
    int32_t UI_InGamePanel::*num;
    engine::Ref<engine::GameObject> UI_InGamePanel::*adObj;
    engine::Ref<engine::GameObject> UI_InGamePanel::*numObj;
    engine::Ref<engine::ui::Text> UI_InGamePanel::*numberText;
};

constexpr std::array<BoosterSlot, BoosterIds::kCount> kSlots{{
    {&UI_InGamePanel::acc001Btn, &UI_InGamePanel::acc001PlacementName,
     &UI_InGamePanel::acc001PlacementId, &UI_InGamePanel::booster001Num,
     &UI_InGamePanel::acc001AdObj, &UI_InGamePanel::acc001NumObj,
     &UI_InGamePanel::acc001NumberText},
    {&UI_InGamePanel::acc002Btn, &UI_InGamePanel::acc002PlacementName,
     &UI_InGamePanel::acc002PlacementId, &UI_InGamePanel::booster002Num,
     &UI_InGamePanel::acc002AdObj, &UI_InGamePanel::acc002NumObj,
     &UI_InGamePanel::acc002NumberText},
    {&UI_InGamePanel::acc003Btn, &UI_InGamePanel::acc003PlacementName,
     &UI_InGamePanel::acc003PlacementId, &UI_InGamePanel::booster003Num,
     &UI_InGamePanel::acc003AdObj, &UI_InGamePanel::acc003NumObj,
     &UI_InGamePanel::acc003NumberText},
}};

}  // namespace

// ---- start and end -------------------------------------------------------------------------

void UI_InGamePanel::OnStart() {
    if (SDKManager::Instance)
        _adSDK = dynamic_cast<engine::Component*>(SDKManager::Instance->GetSDK<IAdSDK>());
    if (GameDataManager::Instance) _playerData = GameDataManager::Instance->GetPlayerData();
    Init();
    if (SDKManager::Instance && SDKManager::Instance->sdkConfigFile) {
        const SDKConfigSo& config = *SDKManager::Instance->sdkConfigFile;
        for (const BoosterSlot& slot : kSlots)
            this->*slot.placementId = config.GetTakuAdPlacementID(this->*slot.placementName);
    }
    FindBadges();
    SetupAccObject();
    if (fillImage) fillImage->SetFillAmount(0.0f);
    currentFillCounter = 0;
}

void UI_InGamePanel::OnDestroy() {
    UnInit();
}

void UI_InGamePanel::FindBadges() {
    for (const BoosterSlot& slot : kSlots) {
        const engine::Ref<Button>& button = this->*slot.button;
        if (!button) continue;
        this->*slot.adObj = button->gameObject()->Find(BoosterIds::kAdBadge);
        engine::Ref<engine::GameObject>& number = this->*slot.numObj;
        number = button->gameObject()->Find(BoosterIds::kNumberBadge);
        if (number) this->*slot.numberText = number->GetComponentInChildren<engine::ui::Text>(true);
    }
}

void UI_InGamePanel::Init() {
    if (JiFenText) JiFenText->SetText("0");
    if (backPopup) {
        backPopup->SetActive(false);
        if (yesBtn) yesBtn->onClick.Add(engine::Bind(this, &UI_InGamePanel::OnYesBtnClicked));
        if (noBtn) noBtn->onClick.Add(engine::Bind(this, &UI_InGamePanel::OnNoBtnClicked));
    }
    if (backBtn) backBtn->onClick.Add(engine::Bind(this, &UI_InGamePanel::OnBackBtnClicked));
    if (acc001Btn && acc002Btn && acc003Btn && acc002BackBtn) {
        acc001Btn->interactable = true;
        acc002Btn->interactable = true;
        acc003Btn->interactable = true;
        acc001Btn->onClick.Add(engine::Bind(this, &UI_InGamePanel::OnAcc001BtnClicked));
        acc002Btn->onClick.Add(engine::Bind(this, &UI_InGamePanel::OnAcc002BtnClicked));
        acc003Btn->onClick.Add(engine::Bind(this, &UI_InGamePanel::Onacc003BtnClicked));
        acc002BackBtn->onClick.Add(engine::Bind(this, &UI_InGamePanel::OnAcc002BackBtnClicked));
    }
    if (HighestScoreText && _playerData)
        HighestScoreText->SetText(HighestScoreLabel(_playerData->HighestScore));
    UpdateBottomArea();
    TipsOverBoard(true);

    EventManager& bus = *EventManager::Instance;
    subscriptions_.Add(bus, ProjectConst::OnInGameScoreUpdate,
                       engine::Bind(this, &UI_InGamePanel::OnInGameScoreUpdate));
    subscriptions_.Add(bus, ProjectConst::OnNextBallPreview,
                       engine::Bind(this, &UI_InGamePanel::OnNextBallPreview));
    subscriptions_.Add(bus, ProjectConst::OnNextBallShown,
                       engine::Bind(this, &UI_InGamePanel::OnNextBallPreview));
    subscriptions_.Add(bus, ProjectConst::OnAccBlasterFinish,
                       engine::Bind(this, &UI_InGamePanel::OnAccBlasterFinish));
    subscriptions_.Add(bus, ProjectConst::UpdateBoosterNumber,
                       engine::Bind(this, &UI_InGamePanel::UpdateBoosterNumber));
    subscriptions_.Add(bus, SDKConst::OnRewardVedioReward,
                       engine::Bind(this, &UI_InGamePanel::OnRewardVedioReward));
    subscriptions_.Add(bus, ProjectConst::OnAcc002CoverShow,
                       engine::Bind(this, &UI_InGamePanel::OnAcc002CoverShow));
    subscriptions_.Add(bus, ProjectConst::OnAcc002CoverHide,
                       engine::Bind(this, &UI_InGamePanel::OnAcc002CoverHide));
    subscriptions_.Add(bus, ProjectConst::OnNewBallSpawnAfterMerge,
                       engine::Bind(this, &UI_InGamePanel::OnNewBallSpawnAfterMerge));
    // The board may have started first and told its first bead to nobody.
    bus.EventTrigger(ProjectConst::OnNextBallPreviewAsked);
}

void UI_InGamePanel::UnInit() {
    subscriptions_.RemoveAll();
    TipsOverBoard(false);
    if (yesBtn && noBtn && acc001Btn && acc002Btn && acc003Btn && acc002BackBtn) {
        yesBtn->onClick.Remove(engine::Bind(this, &UI_InGamePanel::OnYesBtnClicked));
        noBtn->onClick.Remove(engine::Bind(this, &UI_InGamePanel::OnNoBtnClicked));
        acc001Btn->onClick.Remove(engine::Bind(this, &UI_InGamePanel::OnAcc001BtnClicked));
        acc002Btn->onClick.Remove(engine::Bind(this, &UI_InGamePanel::OnAcc002BtnClicked));
        acc003Btn->onClick.Remove(engine::Bind(this, &UI_InGamePanel::Onacc003BtnClicked));
        acc002BackBtn->onClick.Remove(engine::Bind(this, &UI_InGamePanel::OnAcc002BackBtnClicked));
    }
    currentFillCounter = 0;
}

void UI_InGamePanel::UpdateBottomArea() {
    if (!BottomArea) return;
    // A screen taller than the reference shows the board with air above and below it, half
    // each: the strip grows by the lower half, so the boosters stay on the jar's floor.
    const auto* canvas = dynamic_cast<const engine::ui::RectTransform*>(transform());
    const auto* scaler = gameObject()->GetComponentInParent<engine::ui::CanvasScaler>();
    float extra = 0.0f;
    if (canvas && scaler) {
        const glm::vec2 size = canvas->size();
        extra = std::max(0.0f, (size.y - size.x * scaler->ReferenceAspect()) * 0.5f);
    }
    BottomArea->SetSizeDelta({BottomArea->sizeDelta().x, baseHeight + bottomPadding + extra});
}

void UI_InGamePanel::TipsOverBoard(bool over) {
    // The lower part of the screen is the pile: a tip there would hide it.
    UIManager* ui = UIManager::Instance.Get();
    if (ui && ui->UITips)
        ui->UITips->showState = over ? UITips::kShowHighState : UITips::kShowState;
}

// ---- score, preview, progress bar ----------------------------------------------------------

std::string UI_InGamePanel::HighestScoreLabel(int32_t best) {
    return "最高分: " + std::to_string(best);
}

void UI_InGamePanel::ShowRestoredScore(int32_t score, int32_t best, int32_t mergeBar) {
    lastValue = score;
    if (JiFenText) JiFenText->SetText(std::to_string(score));
    if (HighestScoreText) HighestScoreText->SetText(HighestScoreLabel(best));
    currentFillCounter = mergeBar;
    if (fillImage && maxFillNumber > 0)
        fillImage->SetFillAmount(static_cast<float>(mergeBar) / static_cast<float>(maxFillNumber));
}

void UI_InGamePanel::OnInGameScoreUpdate(int32_t value) {
    if (JiFenText) {
        // A count still running would overwrite what is put on screen now.
        engine::Tween::KillTweensOf(JiFenText.Get());
        if (value - lastValue >= 2)
            // Plain digits, as every score on every screen is written.
            engine::Tween::Counter(JiFenText.Get(), lastValue, value, kScoreCountSeconds, false);
        else
            JiFenText->SetText(std::to_string(value));
    }
    lastValue = value;
}

void UI_InGamePanel::OnNextBallPreview(engine::Sprite* _nextBallSprite) {
    if (!nextBallSprite) return;
    engine::GameObject* go = nextBallSprite->gameObject();
    if (!go->activeSelf()) go->SetActive(true);
    engine::Transform* t = nextBallSprite->transform();
    engine::Tween::KillTweensOf(t);
    // The new bead is there on the frame it is drawn: a small pop, never an empty box.
    t->SetLocalScale(glm::vec3(kPreviewScale * kPreviewPopFrom));
    engine::Tween::Scale(t, kPreviewScale, kPreviewSeconds).SetEase(engine::Ease::OutBack);
    nextBallSprite->SetSprite(_nextBallSprite);
}

void UI_InGamePanel::OnNewBallSpawnAfterMerge(BallType, glm::vec3) {
    ++currentFillCounter;
    if (currentFillCounter < maxFillNumber) {
        if (fillImage) {
            // Merges in quick succession: the newest fill takes over from where the bar is.
            engine::Tween::KillTweensOf(fillImage.Get());
            engine::Tween::Fill(
                fillImage.Get(),
                static_cast<float>(currentFillCounter) / static_cast<float>(maxFillNumber),
                kFillSeconds);
        }
        return;
    }
    // The reward panel is not there in every build; the bar starts again all the same.
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    if (registry && registry->GetProgressBarRewardPanel())
        registry->Show(registry->GetProgressBarRewardPanel());
    if (fillImage) {
        engine::Tween::KillTweensOf(fillImage.Get());
        fillImage->SetFillAmount(0.0f);
    }
    currentFillCounter = 0;
}

// ---- boosters ------------------------------------------------------------------------------

void UI_InGamePanel::SetupAccObject() {
    UpdateBoosterNumber();
}

void UI_InGamePanel::UpdateBoosterNumber() {
    for (size_t i = 0; i < BoosterIds::kCount; ++i) {
        const BoosterSlot& slot = kSlots[i];
        if (_playerData) this->*slot.num = (*_playerData).*BoosterIds::Rows()[i].count;
        const int32_t count = this->*slot.num;
        const bool stocked = count > 0;
        if (const auto& number = this->*slot.numObj) number->SetActive(stocked);
        if (const auto& ad = this->*slot.adObj) ad->SetActive(!stocked);
        if (const auto& text = this->*slot.numberText; stocked && text)
            text->SetText(std::to_string(count));
    }
}

IAdSDK* UI_InGamePanel::AdSDK() const {
    return dynamic_cast<IAdSDK*>(_adSDK.Get());
}

void UI_InGamePanel::OnAcc001BtnClicked() {
    OnBoosterBtnClicked(0);
}

void UI_InGamePanel::OnAcc002BtnClicked() {
    OnBoosterBtnClicked(1);
}

void UI_InGamePanel::Onacc003BtnClicked() {
    OnBoosterBtnClicked(2);
}

void UI_InGamePanel::OnBoosterBtnClicked(size_t booster) {
    GameSounds::PlayButtonClick();
    const BoosterSlot& slot = kSlots[booster];
    const engine::Ref<Button>& button = this->*slot.button;
    if (!button) return;
    if (this->*slot.num > 0) {
        EventManager::Instance->EventTrigger<Button*, bool>(*BoosterIds::Rows()[booster].request,
                                                            button.Get(), true);
    } else if (const std::optional<std::string>& placement = this->*slot.placementId) {
        if (IAdSDK* ads = AdSDK()) ads->ShowRewardedVideoAd(placement);
    }
}

void UI_InGamePanel::OnAccBlasterFinish() {
    // This class never switches the button off itself; it hands the button out with the click
    // event and makes it clickable again here.
    if (acc001Btn) acc001Btn->interactable = true;
}

void UI_InGamePanel::OnRewardVedioReward(std::string placementId) {
    const std::array<engine::Routine (UI_InGamePanel::*)(), BoosterIds::kCount> uses{
        &UI_InGamePanel::DoUserBooster, &UI_InGamePanel::DoUserBooster002,
        &UI_InGamePanel::DoUserBooster003};
    // Each comparison on its own: boosters sharing one placement are all performed.
    for (size_t i = 0; i < BoosterIds::kCount; ++i) {
        const std::optional<std::string>& placement = this->*kSlots[i].placementId;
        if (placement && placementId == *placement) StartRoutine((this->*uses[i])());
    }
}

engine::Routine UI_InGamePanel::DoUserBooster() {
    return UseRewardedBooster(0);
}

engine::Routine UI_InGamePanel::DoUserBooster002() {
    return UseRewardedBooster(1);
}

engine::Routine UI_InGamePanel::DoUserBooster003() {
    return UseRewardedBooster(2);
}

engine::Routine UI_InGamePanel::UseRewardedBooster(size_t booster) {
    co_await engine::Seconds{kRewardedUseDelay};
    EventManager::Instance->EventTrigger<Button*, bool>(
        *BoosterIds::Rows()[booster].request, (this->*kSlots[booster].button).Get(), false);
}

// ---- Acc002 overlay ------------------------------------------------------------------------

void UI_InGamePanel::OnAcc002CoverShow() {
    if (Acc002Cover) Acc002Cover->SetActive(true);
}

void UI_InGamePanel::OnAcc002CoverHide() {
    // Hides the overlay and nothing more; calling the booster off is the work of
    // OnAcc002BackBtnClicked.
    if (Acc002Cover) Acc002Cover->SetActive(false);
}

engine::ui::Button* UI_InGamePanel::ShowRestoredPick() {
    if (!acc002Btn) return nullptr;
    OnAcc002CoverShow();
    acc002Btn->interactable = false;
    return acc002Btn.Get();
}

// Backs out of the second booster: the overlay goes and the button is clickable again before
// OnAcc002Unuse is sent, so receivers find the panel already reset.
void UI_InGamePanel::OnAcc002BackBtnClicked() {
    if (Acc002Cover) Acc002Cover->SetActive(false);
    if (acc002Btn) acc002Btn->interactable = true;
    EventManager::Instance->EventTrigger<>(ProjectConst::OnAcc002Unuse);
}

// ---- quit ----------------------------------------------------------------------------------

void UI_InGamePanel::OnBackBtnClicked() {
    GameSounds::PlayButtonClick();
    if (backPopup && !backPopup->activeSelf()) backPopup->SetActive(true);
}

void UI_InGamePanel::OnNoBtnClicked() {
    GameSounds::PlayButtonClick();
    if (backPopup && backPopup->activeSelf()) backPopup->SetActive(false);
}

void UI_InGamePanel::OnYesBtnClicked() {
    GameSounds::PlayButtonClick();
    // A game given up is not offered again: the board stops keeping its snapshot first.
    EventManager::Instance->EventTrigger<>(ProjectConst::OnGameGivenUp);
    EventManager::Instance->EventTrigger<>(ProjectConst::OnAcc002Unuse);
    if (backPopup && backPopup->activeSelf()) backPopup->SetActive(false);
    if (UI_LogicalManager::Instance) UI_LogicalManager::Instance->CloseGamePopUps();
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    if (!registry || !registry->GetMainPanel()) return;
    registry->Show(registry->GetMainPanel());
    // Nothing of the game is recorded on this path: the score is simply left behind.
    // The main panel is open already, so the menu's arrival leaves it where it is.
    LoadSceneManager::Instance->LoadSceneAsync(SceneNames::kMenu, [] {
        if (UI_LogicalManager* registry = UI_LogicalManager::Instance.Get())
            registry->ShowMenuAfterGame();
    });
}
