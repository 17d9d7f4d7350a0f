/*
 * Counts up the score of a finished game beside the stored best, writes both to the player record,
 * and turns the two buttons into a refresh event plus closing, or a rewarded video request.
 * SetupScoreText does all the recording and saves at once, so the button handlers write nothing to
 * the record. OnStart wires the buttons and starts the pulse, and OnDestroy undoes both.
 */
#include "Scripts/UI/UI_GameOverPanel.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/IAdSDK.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Scripts/GameSounds.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/tween/Tween.h"

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::IAdSDK;
using VeskStudio::Frame::_02_Manager::SDKManager;
using VeskStudio::Frame::_02_Manager::UIManager;

void UI_GameOverPanel::SetupScoreText(int32_t score) {
    GameDataManager* data = GameDataManager::Instance.Get();
    std::shared_ptr<PlayerData> record = data ? data->GetPlayerData() : nullptr;
    if (!record) return;
    // The labels count up only as a pair; with one missing, the score is still recorded and saved
    // below.
    if (scoreText && bestScoreText) {
        // The best score as it stood before this game, even when this game beats it.
        engine::Tween::Counter(bestScoreText.Get(), 0, record->HighestScore, 2.0f, false);
        engine::Tween::Counter(scoreText.Get(), 0, score, 2.0f, false);
    }
    currentScore = score;
    record->lastPlayScore = score;
    // Decided before HighestScore is overwritten, or it could never be true. The test is strict:
    // 500 against a best of 500 shows no mark, 501 does and becomes the new best.
    const bool newRecord = record->HighestScore < score;
    if (newRecordMark) newRecordMark->SetActive(newRecord);
    if (newRecord) record->HighestScore = score;
    data->SavePlayerData();
}

void UI_GameOverPanel::OnStart() {
    iAdSDK = SDKManager::Instance ? SDKManager::Instance->GetSDK<IAdSDK>() : nullptr;
    if (doubleBtn && normalBtn) {
        normalBtn->onClick.Add(engine::Bind(this, &UI_GameOverPanel::OnNormalBtnClick));
        doubleBtn->onClick.Add(engine::Bind(this, &UI_GameOverPanel::OnDoubleBtnClick));
        wired_ = true;
        pulse_ = engine::Tween::Scale(doubleBtn->transform(), 1.1f, 0.5f)
                     .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (SDKManager::Instance && SDKManager::Instance->sdkConfigFile)
        resultDoublePlacementId =
            SDKManager::Instance->sdkConfigFile->GetTakuAdPlacementID(resultDoublePlacementName);
}

void UI_GameOverPanel::OnDestroy() {
    // The pulse loops without end, so it has to be stopped here, ahead of the early return for
    // unwired buttons.
    pulse_.Kill();
    if (!wired_) return;
    if (normalBtn)
        normalBtn->onClick.Remove(engine::Bind(this, &UI_GameOverPanel::OnNormalBtnClick));
    if (doubleBtn)
        doubleBtn->onClick.Remove(engine::Bind(this, &UI_GameOverPanel::OnDoubleBtnClick));
    wired_ = false;
}

void UI_GameOverPanel::OnNormalBtnClick() {
    if (EventManager::Instance)
        EventManager::Instance->EventTrigger(ProjectConst::OnMainPanelScoreUpdate);
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    // Hiding destroys this panel at once: nothing of it is touched after this line.
    if (registry && registry->GetGameOverPanel() && UIManager::Instance)
        UIManager::Instance->HidePanel(registry->GetGameOverPanel());
    GameSounds::PlayButtonClick();
}

void UI_GameOverPanel::OnDoubleBtnClick() {
    GameSounds::PlayButtonClick();
    // Without a configured placement the click only plays its sound.
    if (!resultDoublePlacementId) return;
    IAdSDK* ads = SDKManager::Instance ? SDKManager::Instance->GetSDK<IAdSDK>() : nullptr;
    if (ads) ads->ShowRewardedVideoAd(resultDoublePlacementId);
}
