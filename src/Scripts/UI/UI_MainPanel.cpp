#include "Scripts/UI/UI_MainPanel.h"
#include "Scripts/SceneNames.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/05_Scene/LoadSceneManager.h"
#include "Frame/02_Manager/07_UI/ButtonWiring.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Scripts/GameSounds.h"
#include "Scripts/GemLook.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/So/SCMeshMatConfigSo.h"
#include "Scripts/UI/UI_FillSC.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "Scripts/UI/UI_ShopPanel.h"
#include "Tools/02_SimpleUtils/SimpleMath.h"
#include "engine/platform/Prefs.h"
#include "engine/tween/Tween.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

using VeskStudio::Frame::_01_Base::GameConst;
using VeskStudio::Frame::_02_Manager::ConfigManager;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::LoadSceneManager;
using VeskStudio::Frame::_02_Manager::SDKConst;
using VeskStudio::Frame::_02_Manager::SDKManager;
using VeskStudio::Frame::_02_Manager::UIManager;

namespace {

constexpr float kEmptyFill = -5.5f;
constexpr float kFullFill = 5.0f;
/// Shown by buttons whose panel is not part of the game yet.
constexpr const char* kComingSoonTip = "敬请期待";
constexpr const char* kAllCollected = "手串已全部集齐";
/// A bracelet not reached yet, previewed: its own beads, in shadow.
const glm::vec4 kLockedTint{0.5f, 0.5f, 0.55f, 1.0f};

float FillValueOf(float share) {
    return VeskStudio::Tools::_02_SimpleUtils::SimpleMath::Denormalize(share, kEmptyFill,
                                                                       kFullFill);
}

std::string PercentText(float share) {
    return fmt::format("{:.2f}%", share * 100.0f);
}

std::optional<int32_t> ParseId(const std::string& id) {
    int32_t n = 0;
    const auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), n);
    if (ec != std::errc() || end != id.data() + id.size()) return std::nullopt;
    return n;
}

const SCMeshMatConfigSo* Bracelets() {
    return ConfigManager::Instance ? ConfigManager::Instance->SCMeshMatConfig : nullptr;
}

const SCObject* BraceletOf(const std::string& id) {
    const SCMeshMatConfigSo* config = Bracelets();
    return config ? config->GetScObject(id) : nullptr;
}

/// Opens a registry template in screen space; a template the game does not have yet
/// says so in a tip instead of failing.
engine::GameObject* ShowRegistryPanel(const UI_LogicalManager& registry,
                                      const engine::Prefab* panel) {
    if (!UIManager::Instance) return nullptr;
    if (!panel) {
        UIManager::Instance->ShowTips(kComingSoonTip);
        return nullptr;
    }
    return registry.Show(panel);
}

template <class T>
std::shared_ptr<T> Borrowed(T* asset) {
    // Configuration assets live for the whole run; the renderer only borrows them.
    return std::shared_ptr<T>(std::shared_ptr<T>(), asset);
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

/// The start button's load has finished: swap the menu for the in-game panel.
void OnGameSceneReady() {
    UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    UIManager* ui = UIManager::Instance.Get();
    if (!registry || !ui) return;
    const engine::Prefab* inGame = registry->GetInGamePanel();
    if (!inGame) return;
    registry->Show(inGame);
    if (!registry->GetMainPanel()) return;
    ui->HidePanel(registry->GetMainPanel());
    if (registry->GetLoadingPanel()) ui->HidePanel(registry->GetLoadingPanel());
    ui->SetCanvasCamera();
}

}  // namespace

// ---- life ---------------------------------------------------------------------------

void UI_MainPanel::OnStart() {
    SetActive(fillbarObj, false);
    Init();
    transform()->SetLocalPosition({0.0f, 0.0f, localPositionOffset});
    if (SDKManager::Instance && SDKManager::Instance->sdkConfigFile)
        doubleResultPlacementId =
            SDKManager::Instance->sdkConfigFile->GetTakuAdPlacementID(doubleResultPlacementName);
}

void UI_MainPanel::Init() {
    lastPlayScore = 0;
    playerData = GameDataManager::Instance ? GameDataManager::Instance->GetPlayerData() : nullptr;
    if (playerData) {
        currentscObject = BraceletOf(playerData->currentScId);
        currentUnlockStatus = playerData->GetOrCreateUnlockStatus(playerData->currentScId);
        if (ballCoinText)
            ballCoinText->SetText(std::to_string(GameDataManager::Instance->GetBallCoinNum()));
        if (dailyRewardCount)
            dailyRewardCount->SetText(
                std::to_string(dailyMaxRewardTimes -
                               GameDataManager::Instance->GetDailyRewardClaimedCountToday()));
    }
    UpdateCenterScale();
    UpdateScoreText();
    UpdateScMeshAndMat();
    UpdateSCUnlockProgress();

    if (EventManager* bus = EventManager::Instance.Get(); bus && subscriptions_.Empty()) {
        subscriptions_.Add<>(*bus, ProjectConst::OnScStartFill,
                             engine::Bind(this, &UI_MainPanel::OnScFill));
        subscriptions_.Add<>(*bus, ProjectConst::OnScEndFill,
                             engine::Bind(this, &UI_MainPanel::OnScEndFill));
        subscriptions_.Add<int32_t>(*bus, ProjectConst::OnPlayerBallCoinNumChange,
                                    engine::Bind(this, &UI_MainPanel::OnPlayerBallCoinNumChange));
        subscriptions_.Add<int32_t>(*bus, ProjectConst::OnDailyRewardClaimed,
                                    engine::Bind(this, &UI_MainPanel::OnDailyRewardClaimed));
        subscriptions_.Add<std::string>(*bus, SDKConst::OnRewardVedioReward,
                                        engine::Bind(this, &UI_MainPanel::OnRewardVedioReward));
        subscriptions_.Add<>(*bus, ProjectConst::OnMainPanelScoreUpdate,
                             engine::Bind(this, &UI_MainPanel::OnMainPanelScoreUpdate));
        subscriptions_.Add<>(*bus, ProjectConst::OnPlayerGetNewUserGift,
                             engine::Bind(this, &UI_MainPanel::OPlayerGetNewUserGift));
        subscriptions_.Add<>(*bus, GameConst::LoginSuccess,
                             engine::Bind(this, &UI_MainPanel::OnLoginSuccess));
    }

    if (!startGameBtn || !pcBtn || !gfBtn || !spBtn || !settingBtn || !newUserBtn) return;
    ButtonsWired(true);
    if (playerData && playerData->isGetStaterPack) {
        newUserBtn->gameObject()->SetActive(false);
    } else {
        newUserBtn->gameObject()->SetActive(true);
        CallLater(0.5f, [this] { ShowNewUserPanel(); });
    }
}

void UI_MainPanel::UnInit() {
    subscriptions_.RemoveAll();
    if (buttonsWired_) ButtonsWired(false);
}

void UI_MainPanel::ButtonsWired(bool wire) {
    VeskStudio::Frame::_02_Manager::WireButtons<UI_MainPanel>(
        this,
        {{startGameBtn.Get(), &UI_MainPanel::OnClickStartGameBtn},
         {pcBtn.Get(), &UI_MainPanel::OnClickPCBtn},
         {gfBtn.Get(), &UI_MainPanel::OnClickGfBtn},
         {spBtn.Get(), &UI_MainPanel::OnClickSPBtn},
         {settingBtn.Get(), &UI_MainPanel::OnClickSettingBtn},
         {newUserBtn.Get(), &UI_MainPanel::OnNewUserBtnClicked}},
        wire);
    buttonsWired_ = wire;
}

// ---- what the panel shows -----------------------------------------------------------

void UI_MainPanel::UpdateCenterScale() {
    // The canvas keeps the reference layout whole on every screen shape, so the ring keeps
    // its size between the title and its name; a taller screen gives air under the bar.
    if (center) center->transform()->SetLocalScale(glm::vec3(baseScale));
}

void UI_MainPanel::UpdateScoreText() {
    if (!scoreText || !playerData) return;
    engine::Tween::KillTweensOf(scoreText.Get());
    // Past the last bracelet there is nothing to pour the score into: keep the start in reach.
    if (playerData->lastPlayScore != 0 && currentscObject) {
        scoreText->gameObject()->SetActive(true);
        engine::Tween::Counter(scoreText.Get(), 0, playerData->lastPlayScore, 2.0f, false);
        lastPlayScore = playerData->lastPlayScore;
        ShowOrHideCenterBtn(true, false);
    } else {
        scoreText->gameObject()->SetActive(false);
        ShowOrHideCenterBtn(false, true);
    }
}

void UI_MainPanel::ShowOrHideCenterBtn(bool showFillSCObj, bool showstartgameBtn) {
    SetActive(fillSCObj, showFillSCObj);
    if (startGameBtn) startGameBtn->gameObject()->SetActive(showstartgameBtn);
}

void UI_MainPanel::UpdateScMeshAndMat() {
    if (!scMeshFilter || !scMeshRenderer || !scNameText || !playerData) return;
    const SCObject* shown = currentscObject;
    if (!shown) {
        // Past the last bracelet: the last one, full, under a line that says so.
        const auto id = ParseId(playerData->currentScId);
        shown = id ? BraceletOf(std::to_string(*id - 1)) : nullptr;
        if (!shown) return;
        previewId = *id - 1;
        scNameText->SetText(kAllCollected);
    } else {
        if (auto id = ParseId(playerData->currentScId)) previewId = *id;
        scNameText->SetText(shown->Name);
    }
    scMeshFilter->mesh = Borrowed(shown->Mesh);
    if (engine::Material* material = scMeshRenderer->material.get()) {
        material->mainTexture = Borrowed(shown->MatTex);
        material->SetColor(glm::vec4(1.0f));
        material->SetVector(GemLook::HighlightColor, glm::vec4(1.0f));
    }
}

void UI_MainPanel::UpdateSCUnlockProgress() {
    if (!fillbarObj || !fillText || !playerData || !currentUnlockStatus) return;
    float fill = kEmptyFill;
    if (currentUnlockStatus->Unlocked || !currentscObject) {
        // Unlocked, or every bracelet is: the ring shows full.
        SetActive(fillbarObj, false);
        fill = kFullFill;
    } else if (currentUnlockStatus->CurrentExp <= 0) {
        SetActive(fillbarObj, false);
    } else {
        const float q = playerData->currentScUnlockProgress;
        fill = FillValueOf(q);
        SetActive(fillbarObj, true);
        fillText->SetText(PercentText(q));
        if (fillImage) fillImage->SetFillAmount(q);
    }
    SetFillValue(fill);
}

void UI_MainPanel::SetFillValue(float value) {
    if (scMeshRenderer && scMeshRenderer->material)
        scMeshRenderer->material->SetFloat(kFillAmount, value);
}

void UI_MainPanel::ShowNewUserPanel() {
    // Asked again when it fires: the gift may have been claimed during the half second.
    if (!playerData || playerData->isGetStaterPack) return;
    if (engine::Prefs::GetString(GameConst::LoginStatus) != GameConst::LoginSuccess) return;
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    // Opens by itself, so a missing template stays quiet.
    if (!registry || !registry->GetNewUserGiftPanel()) return;
    // One modal at a time: the gift waits for the result or card in front of the player.
    if (AModalIsUp()) {
        if (!IsRoutineRunning(giftWaiting_))
            giftWaiting_ = StartRoutine(DoShowNewUserPanelWhenClear());
        return;
    }
    registry->Show(registry->GetNewUserGiftPanel());
}

bool UI_MainPanel::AModalIsUp() const {
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    const UIManager* ui = UIManager::Instance.Get();
    if (!registry || !ui) return false;
    for (const engine::Prefab* modal : {registry->GetGameOverPanel(), registry->GetSCCardPanel()})
        if (modal && ui->GetPanelShowed(modal)) return true;
    return false;
}

engine::Routine UI_MainPanel::DoShowNewUserPanelWhenClear() {
    co_await engine::Until{[this] { return !AModalIsUp(); }};
    ShowNewUserPanel();
}

// ---- buttons ------------------------------------------------------------------------

void UI_MainPanel::OnClickStartGameBtn() {
    GameSounds::PlayButtonClick();
    // With a game left open, a new one is only started once the player confirms.
    bool held = false;
    newGameGate(held);
    if (held) return;
    LoadGameScene();
}

void UI_MainPanel::LoadGameScene() {
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    const engine::Prefab* loading = registry ? registry->GetLoadingPanel() : nullptr;
    if (!loading || !UIManager::Instance || !LoadSceneManager::Instance) return;
    // A second tap while the game loads must not load it twice.
    if (UIManager::Instance->IsPanelShowed(loading)) return;
    registry->Show(loading);
    LoadSceneManager::Instance->LoadSceneAsync(SceneNames::kGame, OnGameSceneReady);
}

void UI_MainPanel::OnClickPCBtn() {
    GameSounds::PlayButtonClick();
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    if (!registry) return;
    if (engine::GameObject* panel = ShowRegistryPanel(*registry, registry->GetPCPanel()))
        panel->transform()->SetLocalPosition({0.0f, 0.0f, 4000.0f});
}

void UI_MainPanel::OnClickGfBtn() {
    GameSounds::PlayButtonClick();
    if (const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get())
        ShowRegistryPanel(*registry, registry->GetGFPanel());
}

void UI_MainPanel::OnClickSPBtn() {
    GameSounds::PlayButtonClick();
    if (const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get())
        ShowRegistryPanel(*registry, registry->GetShopPanel());
}

void UI_MainPanel::OnClickDailyRewardBtn() {
    GameSounds::PlayButtonClick();
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    if (!registry) return;
    if (engine::GameObject* shop = ShowRegistryPanel(*registry, registry->GetShopPanel()))
        if (auto* panel = shop->GetComponent<UI_ShopPanel>()) panel->ShowDailyRewards();
}

void UI_MainPanel::OnClickSettingBtn() {
    GameSounds::PlayButtonClick();
    if (const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get())
        ShowRegistryPanel(*registry, registry->GetSettingPanel());
}

void UI_MainPanel::OnNewUserBtnClicked() {
    GameSounds::PlayButtonClick();
    if (const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get())
        ShowRegistryPanel(*registry, registry->GetNewUserGiftPanel());
}

void UI_MainPanel::OnClickLeftPreviewBtn() {
    GameSounds::PlayButtonClick();
    previewId = std::max(previewId - 1, 1);
    ShowPreview();
}

void UI_MainPanel::OnClickRightPreviewBtn() {
    GameSounds::PlayButtonClick();
    const SCMeshMatConfigSo* config = Bracelets();
    const int32_t count = config ? static_cast<int32_t>(config->SCMeshMatDic.size()) : 1;
    previewId = std::clamp(previewId + 1, 1, std::max(count, 1));
    ShowPreview();
}

void UI_MainPanel::ShowPreview() {
    const SCObject* bracelet = BraceletOf(std::to_string(previewId));
    if (!bracelet) return;
    if (scNameText) engine::Tween::TypeText(scNameText.Get(), bracelet->Name, 0.5f, true);
    ShowPreviewProgress(*bracelet);
    if (!scMeshFilter || !scMeshRenderer || !scMeshRenderer->material || !playerData) return;
    // Each bracelet in its own beads: those before the current one as made, those after it
    // dimmed until they are reached; the current one as far as it is filled.
    scMeshFilter->mesh = Borrowed(bracelet->Mesh);
    scMeshRenderer->material->mainTexture = Borrowed(bracelet->MatTex);
    const auto current = ParseId(playerData->currentScId);
    const bool locked = current && previewId > *current;
    if (!current || previewId != *current) SetFillValue(kFullFill);
    const glm::vec4 tint = locked ? kLockedTint : glm::vec4(1.0f);
    scMeshRenderer->material->SetColor(tint);
    scMeshRenderer->material->SetVector(GemLook::HighlightColor, tint);
}

void UI_MainPanel::ShowPreviewProgress(const SCObject& bracelet) {
    const auto current = playerData ? ParseId(playerData->currentScId) : std::nullopt;
    if (!current || previewId == *current) {
        UpdateSCUnlockProgress();
        return;
    }
    if (!fillbarObj || !fillText) return;
    // Another bracelet than the one being filled reads its own share: full once unlocked,
    // what has been poured into it otherwise (nothing, until it is reached).
    float share = previewId < *current ? 1.0f : 0.0f;
    const std::string id = std::to_string(previewId);
    for (const auto& status : playerData->Unlocks) {
        if (!status || status->Id != id) continue;
        if (status->Unlocked)
            share = 1.0f;
        else if (bracelet.RequireExp > 0)
            share = std::clamp(
                static_cast<float>(status->CurrentExp) / static_cast<float>(bracelet.RequireExp),
                0.0f, 1.0f);
    }
    SetActive(fillbarObj, true);
    fillText->SetText(PercentText(share));
    if (fillImage) fillImage->SetFillAmount(share);
}

// ---- events -------------------------------------------------------------------------

void UI_MainPanel::OnPlayerBallCoinNumChange(int32_t balance) {
    if (ballCoinText) ballCoinText->SetText(std::to_string(balance));
}

void UI_MainPanel::OnDailyRewardClaimed(int32_t claimedToday) {
    if (dailyRewardCount)
        dailyRewardCount->SetText(std::to_string(dailyMaxRewardTimes - claimedToday));
}

void UI_MainPanel::OnRewardVedioReward(std::string placementID) {
    if (doubleResultPlacementId && placementID == *doubleResultPlacementId)
        StartRoutine(DoDoubleResult());
}

void UI_MainPanel::OnMainPanelScoreUpdate() {
    UpdateScoreText();
}

void UI_MainPanel::OnLoginSuccess() {
    // A first start logs in after the panel has opened: the gift follows the login.
    if (playerData && !playerData->isGetStaterPack) CallLater(0.5f, [this] { ShowNewUserPanel(); });
}

void UI_MainPanel::OPlayerGetNewUserGift() {
    if (newUserBtn) newUserBtn->gameObject()->SetActive(false);
}

engine::Routine UI_MainPanel::DoDoubleResult() {
    co_await engine::Seconds{1.0f};
    if (!playerData) co_return;
    playerData->lastPlayScore *= 2;
    Save();
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    if (registry && registry->GetGameOverPanel() && UIManager::Instance)
        UIManager::Instance->HidePanel(registry->GetGameOverPanel());
    UpdateScoreText();
}

// ---- fill and unlock ----------------------------------------------------------------

void UI_MainPanel::OnScFill() {
    if (!currentUnlockStatus || !playerData) return;
    ScUnlockStatus& status = *currentUnlockStatus;
    if (status.Unlocked) return;
    if (lastPlayScore <= 0 || !currentscObject) {
        lastPlayScore = std::max(lastPlayScore, 0);
        if (!currentscObject) lastPlayScore = 0;  // nothing left to pour it into
        ShowOrHideCenterBtn(false, true);
        if (scoreText) scoreText->gameObject()->SetActive(false);
        playerData->lastPlayScore = lastPlayScore;
        Save();
        return;
    }
    if (status.CurrentExp < currentscObject->RequireExp) {
        FillStep(status, *currentscObject);
    } else {
        UnlockStep(status, *currentscObject);
    }
    UpdateSCUnlockProgress();
}

void UI_MainPanel::FillStep(ScUnlockStatus& status, const SCObject& bracelet) {
    PlayFillSCAnimation();
    // Never more than the bracelet still needs: the rest waits for the next bracelet.
    const int32_t needed = std::max(bracelet.RequireExp - status.CurrentExp, 0);
    const int32_t spend = std::min({fillAmountPerPress, lastPlayScore, needed});
    const int32_t left = std::max(lastPlayScore - spend, 0);
    if (scoreText) {
        engine::Tween::KillTweensOf(scoreText.Get());
        engine::Tween::Counter(scoreText.Get(), lastPlayScore, left, 0.5f, false);
    }
    status.CurrentExp += spend;
    const float p = bracelet.RequireExp > 0 ? static_cast<float>(status.CurrentExp) /
                                                  static_cast<float>(bracelet.RequireExp)
                                            : 1.0f;
    if (!scMeshRenderer) return;
    SetFillValue(FillValueOf(p));
    SetActive(fillbarObj, true);
    if (fillImage) fillImage->SetFillAmount(p);
    if (fillText) fillText->SetText(PercentText(std::min(p, 1.0f)));
    playerData->currentScUnlockProgress = std::min(p, 1.0f);
    lastPlayScore = left;
}

void UI_MainPanel::UnlockStep(ScUnlockStatus& status, const SCObject& bracelet) {
    // The card is the moment: the hold ends here, so no score drains behind it and the
    // next bracelet waits for a press of its own (and gets its own card).
    if (fillSCObj)
        if (auto* press = fillSCObj->GetComponentInChildren<UI_FillSC>()) press->EndHold();
    status.CurrentExp = bracelet.RequireExp;
    status.Unlocked = true;
    if (EventManager::Instance)
        EventManager::Instance->EventTrigger<std::string, engine::Sprite*>(
            ProjectConst::OnSCUnlocked, bracelet.Name, bracelet.SCSprite);
    if (auto n = ParseId(playerData->currentScId)) playerData->currentScId = std::to_string(*n + 1);
    playerData->currentScUnlockProgress = 0.0f;
    playerData->lastPlayScore = lastPlayScore;
    Save();
    currentscObject = BraceletOf(playerData->currentScId);
    if (scNameText && currentscObject) scNameText->SetText(currentscObject->Name);
    UpdateScMeshAndMat();
    OnScEndFill();
    currentUnlockStatus = playerData->GetOrCreateUnlockStatus(playerData->currentScId);
    if (!currentscObject) UpdateScoreText();
}

void UI_MainPanel::PlayFillSCAnimation() {
    if (scRenderAnimator && scRenderAnimator->HasState(kBumpState))
        scRenderAnimator->Play(kBumpState);
}

void UI_MainPanel::OnScEndFill() {
    if (!playerData) return;
    lastPlayScore = std::max(lastPlayScore, 0);
    playerData->lastPlayScore = lastPlayScore;
    Save();
}

void UI_MainPanel::Save() {
    if (GameDataManager::Instance) GameDataManager::Instance->SavePlayerData();
}

// ---- for testers --------------------------------------------------------------------

void UI_MainPanel::AddLastGameScoreForDebug(int32_t addNum) {
    if (!playerData) return;
    playerData->lastPlayScore += addNum;
    Save();
}

void UI_MainPanel::AddBallCoinsForDebug() {
    if (GameDataManager::Instance) GameDataManager::Instance->AddBallCoinNum(1000000);
}
