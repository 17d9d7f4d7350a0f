#include "Scripts/Managers/AcceleratorManager.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/Ball.h"
#include "Scripts/BoosterIds.h"
#include "Scripts/GameSounds.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/VFX/MergeVFX.h"
#include "engine/app/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <algorithm>

using namespace VeskStudio::Frame::_02_Manager;
using engine::ui::Button;

namespace {

/// The record's count of booster 1, 2 or 3.
int32_t* Stock(PlayerData& record, int booster) {
    return &(record.*BoosterIds::Rows()[static_cast<size_t>(booster - 1)].count);
}

}  // namespace

void AcceleratorManager::OnStart() {
    // With no record BoosterCount gives 0, so requests that check the stock are dropped, while the
    // others still run and SpendBooster logs that they go uncounted.
    if (GameDataManager::Instance) _playerData = GameDataManager::Instance->GetPlayerData();
    Init();
}

void AcceleratorManager::OnDestroy() {
    UnInit();
}

void AcceleratorManager::Init() {
    EventManager& bus = *EventManager::Instance;
    subscriptions_.Add(bus, ProjectConst::OnAcc001BtnClicked,
                       engine::Bind(this, &AcceleratorManager::OnAccblasterBtnClicked));
    subscriptions_.Add(bus, ProjectConst::OnAcc002BtnClicked,
                       engine::Bind(this, &AcceleratorManager::OnAcc002BtnClicked));
    subscriptions_.Add(bus, ProjectConst::OnAcc003BtnClicked,
                       engine::Bind(this, &AcceleratorManager::OnAcc003BtnClicked));
    subscriptions_.Add(bus, ProjectConst::OnAcc002DoEffect,
                       engine::Bind(this, &AcceleratorManager::OnAcc002DoEffect));
}

void AcceleratorManager::UnInit() {
    // The handlers are bound to this object, so they must leave the bus before it goes away.
    subscriptions_.RemoveAll();
}

// ---- the gate and the counts -------------------------------------------------------------

void AcceleratorManager::OnAccblasterBtnClicked(Button* sender, bool checkBoosterData) {
    if (!checkBoosterData || BoosterCount(1) > 0) DealWithBlaster(sender);
}

void AcceleratorManager::OnAcc002BtnClicked(Button* sender, bool checkBoosterData) {
    if (!checkBoosterData || BoosterCount(2) > 0) DealWithAcc002(sender);
}

void AcceleratorManager::OnAcc003BtnClicked(Button* sender, bool checkBoosterData) {
    if (!checkBoosterData || BoosterCount(3) > 0) DealWithAcc003(sender);
}

int32_t AcceleratorManager::BoosterCount(int booster) const {
    return _playerData ? *Stock(*_playerData, booster) : 0;
}

void AcceleratorManager::SpendBooster(int booster) {
    if (!_playerData) {
        engine::Log::Error("AcceleratorManager: no player record, the booster use is not counted");
        return;
    }
    int32_t* count = Stock(*_playerData, booster);
    // A use a video paid for, with the count at 0, leaves it at 0.
    if (*count > 0) --*count;
    GameDataManager::Instance->SavePlayerData();
    EventManager::Instance->EventTrigger<>(ProjectConst::UpdateBoosterNumber);
}

// ---- shared pieces -------------------------------------------------------------------------

bool AcceleratorManager::IsSmall(BallType kind) const {
    return std::find(smallBallTypes.begin(), smallBallTypes.end(), kind) != smallBallTypes.end();
}

// Accepts null, which lets callers pass the result of a Ref whose object is gone.
bool AcceleratorManager::IsOnBoard(const engine::GameObject* go) const {
    if (!go || !go->activeInHierarchy() || !ballParent || go->parent() != ballParent->gameObject())
        return false;
    const Ball* ball = go->GetComponent<Ball>();
    return ball && ball->CanBeMerged();
}

void AcceleratorManager::PlayRemovalEffect(Ball& ball) {
    engine::Transform* bead = ball.transform();
    if (mergeVFXPrefab) {
        if (auto* vfx = PoolManager::Instance->GetGameObject<MergeVFX>(*mergeVFXPrefab)) {
            vfx->transform()->SetPosition(bead->position());
            // The burst is scaled to five times the bead but is told the bead's own size: a bead
            // at scale 0.4 gives a transform scale of 2.0 and a size of 0.4.
            vfx->transform()->SetLocalScale(bead->localScale() * 5.0f);
            vfx->SetSize(bead->localScale().x);
            // The sparkles of the kind that leaves, as a merge into it would show them.
            if (ballManager)
                for (const BallTemplate& t : ballManager->ballPrefabs)
                    if (t.ballType == ball.ballType) vfx->SetColor(t.mergeColor);
            vfx->PlayVFX();
        }
    }
    GameSounds::PlayRandomMergePop();
}

// ---- Acc001, the blaster -------------------------------------------------------------------

void AcceleratorManager::DealWithBlaster(Button* sender) {
    std::vector<engine::Ref<engine::GameObject>> smallBalls;
    if (ballParent)
        for (const auto& child : ballParent->gameObject()->children())
            // The bead in the player's hand hangs here too, but it is not on the board yet.
            if (const Ball* ball = child->GetComponent<Ball>();
                ball && IsSmall(ball->ballType) && IsOnBoard(child.get()))
                smallBalls.emplace_back(child.get());
    // Checked before anything is spent: with no small bead on the board the player gets a tip and
    // keeps the booster.
    if (smallBalls.empty()) {
        if (UIManager::Instance) UIManager::Instance->ShowTips(kNoSmallBallsTip);
        return;
    }
    SpendBooster(1);
    // The button is not switched back on in this class; OnAccBlasterFinish, raised by the routine,
    // marks the end of the run.
    if (sender) sender->interactable = false;
    StartRoutine(DoClearSmallBalls(std::move(smallBalls)));
}

// The list is taken by value because the routine outlives the call that starts it. Only a bead
// that is really removed costs a wait: three live beads go at 0, 0.35 and 0.70 s after the routine
// begins, and the finish event follows at 1.05 s.
engine::Routine AcceleratorManager::DoClearSmallBalls(
    std::vector<engine::Ref<engine::GameObject>> smallBalls) {
    for (const engine::Ref<engine::GameObject>& entry : smallBalls) {
        // A bead that merged away meanwhile is parked already: pushing it again would put it
        // in the pool twice.
        engine::GameObject* go = entry.Get();
        if (!IsOnBoard(go)) continue;
        PlayRemovalEffect(*go->GetComponent<Ball>());
        PoolManager::Instance->PushGameObject(go);
        co_await engine::Seconds{kBlasterStep};
    }
    EventManager::Instance->EventTrigger<>(ProjectConst::OnAccBlasterFinish);
}

// ---- Acc002, the picked bead ---------------------------------------------------------------

void AcceleratorManager::DealWithAcc002(Button* sender) {
    // A pick less than kAcc002UnuseDelay ago would otherwise end this new picking mode.
    for (engine::RoutineHandle pending : pendingUnuse_) StopRoutine(pending);
    pendingUnuse_.clear();
    acc002Picked_ = false;
    if (ballManager) ballManager->isUseAcc002 = true;
    EventManager::Instance->EventTrigger<>(ProjectConst::OnAcc002CoverShow);
    currentSender = sender;
    if (sender) sender->interactable = false;
}

void AcceleratorManager::OnAcc002DoEffect(Ball* ball) {
    // Picking stays on for kAcc002UnuseDelay only so the picking touch never drops a bead.
    if (acc002Picked_ || !ball || !ball->gameObject()->activeInHierarchy()) return;
    acc002Picked_ = true;
    PlayRemovalEffect(*ball);
    std::erase_if(pendingUnuse_, [this](engine::RoutineHandle h) { return !IsRoutineRunning(h); });
    pendingUnuse_.push_back(CallLater(kAcc002UnuseDelay, [this] { OnAcc002UnUseDelay(); }));
    EventManager::Instance->EventTrigger<>(ProjectConst::OnAcc002CoverHide);
    SpendBooster(2);
    PoolManager::Instance->PushGameObject(ball->gameObject());
    if (Button* sender = currentSender.Get()) {
        sender->interactable = true;
        currentSender = nullptr;
    }
}

void AcceleratorManager::OnAcc002UnUseDelay() {
    EventManager::Instance->EventTrigger<>(ProjectConst::OnAcc002Unuse);
}

// ---- Acc003, the shake ---------------------------------------------------------------------

void AcceleratorManager::DealWithAcc003(Button* sender) {
    if (sender) sender->interactable = false;
    SpendBooster(3);
    if (ballManager) ballManager->StartUseAcc003();
    if (sender) sender->interactable = true;
}
