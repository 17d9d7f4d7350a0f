#include "apps/autoplay/EconomyBot.h"
#include "content/panels/PanelPaths.h"

#include "apps/autoplay/BlockingBead.h"
#include "apps/autoplay/BoardWatch.h"
#include "content/game/GameScene.h"

#include "Frame/02_Manager/10_SDK/Core/IAdSDK.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Frame/02_Manager/11_Timer/TimerManager.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Scripts/Ball.h"
#include "Scripts/BoosterIds.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/So/BoosterConfigSo.h"
#include "Scripts/UI/UI_Booster.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "Scripts/UI/UI_NewUserGiftPanel.h"
#include "Scripts/UI/UI_ProgressBarReward.h"
#include "Scripts/UI/UI_ShopPanel.h"
#include "engine/app/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "sdk/taku/AdNetwork.h"

#include <algorithm>
#include <string_view>

namespace autoplay {

namespace {

using VeskStudio::Frame::_02_Manager::ConfigManager;
using VeskStudio::Frame::_02_Manager::IAdSDK;
using VeskStudio::Frame::_02_Manager::SDKManager;
using VeskStudio::Frame::_02_Manager::TimerManager;

/// Seconds between two of the bot's taps at the menu: panels open and settle.
constexpr double kStepSeconds = 0.6;
/// Seconds a reward pop-up is given to pay after its video before the bot closes it.
constexpr double kVideoPatience = 4.0;
/// The pile this close under the line is worth a booster, once every few seconds.
constexpr float kHighPile = 1.2f;
// Counted in game seconds, unlike the two waits above, which run on unscaled time.
constexpr double kBoosterEvery = 8.0;

double Now() {
    return engine::Engine::Current().time().unscaledTime;
}

/// A button a finger can reach now: shown, clickable, its middle on the screen.
bool Tappable(engine::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    auto* button = go->GetComponent<engine::ui::Button>();
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(go->transform());
    if (!button || !button->interactable || !rect) return false;
    const glm::vec2 c = rect->ScreenRect().center();
    return c.x > 0 && c.y > 0 && c.x < engine::Screen::width() && c.y < engine::Screen::height();
}

// False means no tap was sent, which callers use to try another button or move to the next step.
// The cast needs no check here, since Tappable has already found the RectTransform.
bool TapIfTappable(engine::InputSimulator& input, engine::GameObject* go) {
    if (!Tappable(go)) return false;
    input.Tap(dynamic_cast<engine::ui::RectTransform*>(go->transform())->ScreenRect().center());
    return true;
}

std::shared_ptr<PlayerData> Record() {
    return GameDataManager::Instance ? GameDataManager::Instance->PlayerData() : nullptr;
}

// A pop-up without a placement id counts as having no video.
bool VideoReady(const std::optional<std::string>& placementId) {
    IAdSDK* ads = SDKManager::Instance ? SDKManager::Instance->GetSDK<IAdSDK>() : nullptr;
    return placementId && ads && ads->IsAdReady(placementId);
}

int32_t BoosterCount(const PlayerData& data, const std::string& id) {
    const BoosterIds::BoosterRow* booster = BoosterIds::Find(id);
    return booster ? data.*booster->count : -1;
}

/// A booster with none in stock that the coins pay for.
bool WantsBooster() {
    auto data = Record();
    const BoosterConfigSo* config =
        ConfigManager::Instance ? ConfigManager::Instance->BoosterConfig : nullptr;
    if (!data || !config) return false;
    for (const BoosterConfigObject& offer : config->boosterConfigObjects)
        if (BoosterCount(*data, offer.id) == 0 && data->ballCoins >= offer.price) return true;
    return false;
}

// Needs both a claim left for today and a cooldown that has run out.
bool DailyReady() {
    GameDataManager* manager = GameDataManager::Instance.Get();
    if (!manager || !manager->PlayerData() || !TimerManager::Instance) return false;
    return manager->GetDailyRewardClaimedCountToday() < manager->maxDailyRewardTimes &&
           TimerManager::Instance->GetRemainingTime("Shop_NormalReward") <= 0.0f;
}

// The highest edge of the beads that have touched something, so a bead still held or falling does
// not count. The collider radius is scaled to world size: a centre at y 1.0 with radius 0.5 and
// scale 2 reaches 2.0. With no such bead the result is the floor.
float PileTop(BallManager& balls) {
    float top = content::BoardLayout::kFloorTop;
    for (const auto& child : balls.ballParent->gameObject()->children()) {
        const Ball* b = child->GetComponent<Ball>();
        if (!b || !b->HasCollided()) continue;
        const float r = b->col ? b->col->radius() * b->transform()->lossyScale().x : 0.0f;
        top = std::max(top, b->transform()->position().y + r);
    }
    return top;
}

}  // namespace

bool EconomyBot::Wait(double seconds) {
    return Now() - lastActionAt_ < seconds;
}

// ---- the menu ------------------------------------------------------------------------

bool EconomyBot::HandleMenuPopups(engine::InputSimulator& input, bool take) {
    engine::GameObject* gift = ShownPanel(&UI_LogicalManager::GetNewUserGiftPanel);
    if (!gift) {
        popupSince_.reset();
        popupTapped_ = false;
        return false;
    }
    if (taku::AdNetwork::Overlay() || input.busy()) return true;
    if (!popupSince_) popupSince_ = Now();
    auto* panel = gift->GetComponent<UI_NewUserGiftPanel>();
    engine::GameObject* claim =
        panel->getRewardButton ? panel->getRewardButton->gameObject() : nullptr;
    if (!Tappable(claim)) return true;  // popping in, or paying out
    AnswerRewardPopup(input, take, claim, panel->newUserGiftPlacementId,
                      panel->closeButton.Get());  // else maybe next start
    return true;
}

void EconomyBot::AnswerRewardPopup(engine::InputSimulator& input, bool take,
                                   engine::GameObject* claim,
                                   const std::optional<std::string>& placementId,
                                   engine::ui::Button* close) {
    if (take && !popupTapped_ && claim && VideoReady(placementId)) {
        TapIfTappable(input, claim);
        popupTapped_ = true;
        lastActionAt_ = Now();
    } else if ((!take || !Wait(kVideoPatience)) && close) {
        TapIfTappable(input, close->gameObject());
        lastActionAt_ = Now();
    }
}

bool EconomyBot::Shop(engine::InputSimulator& input, engine::GameObject& mainPanel) {
    if (taku::AdNetwork::Overlay() || input.busy() || Wait(kStepSeconds))
        return step_ != Step::Done;
    engine::GameObject* shop = ShownPanel(&UI_LogicalManager::GetShopPanel);
    switch (step_) {
        case Step::Boosters:
            if (shop) return BuyBoosters(input, *shop);
            if (!WantsBooster()) {
                step_ = Step::Daily;
                return true;
            }
            if (!TapIfTappable(input, FindActive(&mainPanel, content::panels::main::kSpBtn)))
                step_ = Step::Daily;
            break;
        case Step::Daily:
            if (shop) return ClaimDaily(input, *shop);
            if (!DailyReady() ||
                !TapIfTappable(input, FindActive(&mainPanel, content::panels::main::kDailyBar)))
                step_ = Step::Done;
            break;
        case Step::Done:
            if (shop) Leave(input, *shop, Step::Done);
            return shop != nullptr;
    }
    lastActionAt_ = Now();
    return true;
}

bool EconomyBot::BuyBoosters(engine::InputSimulator& input, engine::GameObject& shop) {
    auto data = Record();
    const auto* panel = shop.GetComponent<UI_ShopPanel>();
    if (data && panel && panel->accContainer)
        for (const auto& child : panel->accContainer->children()) {
            const auto* row = child->GetComponent<UI_Booster>();
            if (!row || BoosterCount(*data, row->_id) != 0 || data->ballCoins < row->_price)
                continue;
            if (row->addBtn && TapIfTappable(input, row->addBtn->gameObject())) {
                lastActionAt_ = Now();
                return true;
            }
        }
    Leave(input, shop, Step::Daily);
    return true;
}

// After a claim the step stays at Daily; the next call leaves the shop once DailyReady turns
// false.
bool EconomyBot::ClaimDaily(engine::InputSimulator& input, engine::GameObject& shop) {
    const auto* panel = shop.GetComponent<UI_ShopPanel>();
    if (DailyReady() && panel && panel->normalRewardBtn &&
        TapIfTappable(input, panel->normalRewardBtn->gameObject())) {
        lastActionAt_ = Now();
        return true;
    }
    Leave(input, shop, Step::Done);
    return true;
}

// The step advances even when the back button could not be tapped; the later steps deal with a
// shop that is still open.
void EconomyBot::Leave(engine::InputSimulator& input, engine::GameObject& shop, Step next) {
    const auto* panel = shop.GetComponent<UI_ShopPanel>();
    if (panel && panel->backBtn) TapIfTappable(input, panel->backBtn->gameObject());
    step_ = next;
    lastActionAt_ = Now();
}

// ---- the board -----------------------------------------------------------------------

bool EconomyBot::OnBoard(engine::InputSimulator& input, BallManager& balls, bool take) {
    if (taku::AdNetwork::Overlay()) return true;
    if (engine::GameObject* reward = ShownPanel(&UI_LogicalManager::GetProgressBarRewardPanel))
        return TakeBarReward(input, *reward, take);
    popupSince_.reset();
    popupTapped_ = false;
    if (input.busy()) return false;
    // A pop-up that came up under the finger kept the bead in hand: touch again to let go.
    if (balls.isControlling) {
        input.Tap({engine::Screen::width() * 0.5f, engine::Screen::height() * 0.5f});
        return true;
    }
    if (balls.isUseAcc002) {
        Pick(input, balls);
        return true;
    }
    if (take) UseBooster(input, balls);
    return false;
}

// 精准摘珠 armed (by the bot, or on a resumed board): no bead drops until one is picked, so
// the finger picks the bead it was armed for, or, gone meanwhile or missed, the one now most
// in the way, or any, as a player taps it.
void EconomyBot::Pick(engine::InputSimulator& input, BallManager& balls) {
    Ball* target = pickTarget_ ? pickTarget_.Get() : nullptr;
    if (!target) target = BeadToPick(balls);
    pickTarget_ = nullptr;
    if (engine::Camera* camera = engine::Camera::Main(); target && camera) {
        const glm::vec3 at = camera->WorldToScreenPoint(target->transform()->position());
        input.Tap({at.x, at.y});
    }
}

bool EconomyBot::TakeBarReward(engine::InputSimulator& input, engine::GameObject& reward,
                               bool take) {
    if (input.busy()) return true;
    if (!popupSince_) {
        popupSince_ = lastActionAt_ = Now();
        return true;
    }
    if (Wait(kStepSeconds)) return true;  // it pops up
    auto* panel = reward.GetComponent<UI_ProgressBarReward>();
    engine::GameObject* claim =
        panel->getRewardButton ? panel->getRewardButton->gameObject() : nullptr;
    AnswerRewardPopup(input, take, claim, panel->adplacementID, panel->closeButton.Get());
    return true;
}

void EconomyBot::UseBooster(engine::InputSimulator& input, BallManager& balls) {
    const double now = engine::Time::timeAsDouble();
    auto data = Record();
    if (!data) return;
    if (now - lastBoosterAt_ < kBoosterEvery) return;
    if (PileTop(balls) < content::BoardLayout::kGameOverLineY - kHighPile) return;
    engine::GameObject* board = ShownPanel(&UI_LogicalManager::GetInGamePanel);
    // The blaster clears the small beads; the shake throws the pile up for a while; the
    // pick takes out the bead that keeps the most pairs from merging.
    const BoosterIds::BoosterRow& blaster = BoosterIds::Rows()[0];
    const BoosterIds::BoosterRow& pick = BoosterIds::Rows()[1];
    const BoosterIds::BoosterRow& shake = BoosterIds::Rows()[2];
    const char* button = (*data).*blaster.count > 0 ? blaster.buttonName
                         : (*data).*shake.count > 0 ? shake.buttonName
                                                    : nullptr;
    if (!button && (*data).*pick.count > 0) {
        if (Ball* blocking = MostBlockingBead(balls)) {
            button = pick.buttonName;
            pickTarget_ = blocking;
        }
    }
    if (button && TapIfTappable(input, FindActive(board, button))) lastBoosterAt_ = now;
}

}  // namespace autoplay
