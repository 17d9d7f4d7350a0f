#include "Scripts/UI/UI_InGamePanel.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/05_Scene/LoadSceneManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/IAdSDK.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Scripts/BallType.h"
#include "Scripts/BoardSnapshotter.h"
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

using namespace VeskStudio::Frame::_02_Manager;
using engine::ui::Button;

// ---- start and end -------------------------------------------------------------------------

void UI_InGamePanel::OnStart() {
    if (SDKManager::Instance)
        _adSDK = dynamic_cast<engine::Component*>(SDKManager::Instance->GetSDK<IAdSDK>());
    if (GameDataManager::Instance) _playerData = GameDataManager::Instance->GetPlayerData();
    Init();
    if (SDKManager::Instance && SDKManager::Instance->sdkConfigFile) {
        const SDKConfigSo& config = *SDKManager::Instance->sdkConfigFile;
        acc001PlacementId = config.GetTakuAdPlacementID(acc001PlacementName);
        acc002PlacementId = config.GetTakuAdPlacementID(acc002PlacementName);
        acc003PlacementId = config.GetTakuAdPlacementID(acc003PlacementName);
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
    auto find = [](const engine::Ref<Button>& button, engine::Ref<engine::GameObject>& ad,
                   engine::Ref<engine::GameObject>& number, engine::Ref<engine::ui::Text>& text) {
        if (!button) return;
        ad = button->gameObject()->Find("Ad");
        number = button->gameObject()->Find("Number");
        if (number) text = number->GetComponentInChildren<engine::ui::Text>(true);
    };
    find(acc001Btn, acc001AdObj, acc001NumObj, acc001NumberText);
    find(acc002Btn, acc002AdObj, acc002NumObj, acc002NumberText);
    find(acc003Btn, acc003AdObj, acc003NumObj, acc003NumberText);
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
        HighestScoreText->SetText("最高分: " + std::to_string(_playerData->HighestScore));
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
    const engine::Prefab* reward = UI_LogicalManager::Instance
                                       ? UI_LogicalManager::Instance->GetProgressBarRewardPanel()
                                       : nullptr;
    if (reward && UIManager::Instance)
        UIManager::Instance->ShowPanel(reward, PanelDisplayLayer::layer02, false);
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
    if (_playerData) {
        booster001Num = _playerData->booster001;
        booster002Num = _playerData->booster002;
        booster003Num = _playerData->booster003;
    }
    auto show = [](int32_t count, const engine::Ref<engine::GameObject>& ad,
                   const engine::Ref<engine::GameObject>& number,
                   const engine::Ref<engine::ui::Text>& text) {
        const bool stocked = count > 0;
        if (number) number->SetActive(stocked);
        if (ad) ad->SetActive(!stocked);
        if (stocked && text) text->SetText(std::to_string(count));
    };
    show(booster001Num, acc001AdObj, acc001NumObj, acc001NumberText);
    show(booster002Num, acc002AdObj, acc002NumObj, acc002NumberText);
    show(booster003Num, acc003AdObj, acc003NumObj, acc003NumberText);
}

IAdSDK* UI_InGamePanel::AdSDK() const {
    return dynamic_cast<IAdSDK*>(_adSDK.Get());
}

void UI_InGamePanel::OnAcc001BtnClicked() {
    GameSounds::PlayButtonClick();
    if (!acc001Btn) return;
    if (booster001Num > 0) {
        EventManager::Instance->EventTrigger<Button*, bool>(ProjectConst::OnAcc001BtnClicked,
                                                            acc001Btn.Get(), true);
    } else if (acc001PlacementId) {
        if (IAdSDK* ads = AdSDK()) ads->ShowRewardedVideoAd(acc001PlacementId);
    }
}

void UI_InGamePanel::OnAcc002BtnClicked() {
    GameSounds::PlayButtonClick();
    if (booster002Num > 0) {
        EventManager::Instance->EventTrigger<Button*, bool>(ProjectConst::OnAcc002BtnClicked,
                                                            acc002Btn.Get(), true);
    } else if (acc002PlacementId) {
        if (IAdSDK* ads = AdSDK()) ads->ShowRewardedVideoAd(acc002PlacementId);
    }
}

void UI_InGamePanel::Onacc003BtnClicked() {
    GameSounds::PlayButtonClick();
    if (booster003Num > 0) {
        EventManager::Instance->EventTrigger<Button*, bool>(ProjectConst::OnAcc003BtnClicked,
                                                            acc003Btn.Get(), true);
    } else if (acc003PlacementId) {
        if (IAdSDK* ads = AdSDK()) ads->ShowRewardedVideoAd(acc003PlacementId);
    }
}

void UI_InGamePanel::OnAccBlasterFinish() {
    if (acc001Btn) acc001Btn->interactable = true;
}

void UI_InGamePanel::OnRewardVedioReward(std::string placementId) {
    // Each comparison on its own: boosters sharing one placement are all performed.
    if (acc001PlacementId && placementId == *acc001PlacementId) StartRoutine(DoUserBooster());
    if (acc002PlacementId && placementId == *acc002PlacementId) StartRoutine(DoUserBooster002());
    if (acc003PlacementId && placementId == *acc003PlacementId) StartRoutine(DoUserBooster003());
}

engine::Routine UI_InGamePanel::DoUserBooster() {
    co_await engine::Seconds{kRewardedUseDelay};
    EventManager::Instance->EventTrigger<Button*, bool>(ProjectConst::OnAcc001BtnClicked,
                                                        acc001Btn.Get(), false);
}

engine::Routine UI_InGamePanel::DoUserBooster002() {
    co_await engine::Seconds{kRewardedUseDelay};
    EventManager::Instance->EventTrigger<Button*, bool>(ProjectConst::OnAcc002BtnClicked,
                                                        acc002Btn.Get(), false);
}

engine::Routine UI_InGamePanel::DoUserBooster003() {
    co_await engine::Seconds{kRewardedUseDelay};
    EventManager::Instance->EventTrigger<Button*, bool>(ProjectConst::OnAcc003BtnClicked,
                                                        acc003Btn.Get(), false);
}

// ---- Acc002 overlay ------------------------------------------------------------------------

void UI_InGamePanel::OnAcc002CoverShow() {
    if (Acc002Cover) Acc002Cover->SetActive(true);
}

void UI_InGamePanel::OnAcc002CoverHide() {
    if (Acc002Cover) Acc002Cover->SetActive(false);
}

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
    // A game given up is not offered again; the board stops keeping its snapshot first.
    if (BoardSnapshotter::Instance) BoardSnapshotter::Instance->DiscardGame();
    EventManager::Instance->EventTrigger<>(ProjectConst::OnAcc002Unuse);
    if (backPopup && backPopup->activeSelf()) backPopup->SetActive(false);
    if (UI_LogicalManager::Instance) UI_LogicalManager::Instance->CloseGamePopUps();
    const engine::Prefab* main =
        UI_LogicalManager::Instance ? UI_LogicalManager::Instance->GetMainPanel() : nullptr;
    if (!main) return;
    UIManager::Instance->ShowPanel(main, PanelDisplayLayer::layer02, false);
    // Nothing of the game is recorded on this path: the score is simply left behind.
    // The main panel is open already, so the menu's arrival leaves it where it is.
    LoadSceneManager::Instance->LoadSceneAsync("03Menu", [] {
        if (UI_LogicalManager* registry = UI_LogicalManager::Instance.Get())
            registry->ShowMenuAfterGame();
    });
}
