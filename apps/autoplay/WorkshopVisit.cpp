#include "apps/autoplay/WorkshopVisit.h"
#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/DiyScData.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/UI/UI_BallLeftItem.h"
#include "Scripts/UI/UI_GFPanel.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/app/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "sdk/taku/AdNetwork.h"

#include <algorithm>

namespace autoplay {

namespace {

using VeskStudio::Frame::_02_Manager::UIManager;

/// Seconds a step may wait (the rows, a video, the making's last seconds) before the bot
/// leaves the workshop as it is.
constexpr double kStepLimitSeconds = 30.0;
constexpr int32_t kSlots = UI_GFPanel::kSlotCount;
/// Seconds after asking for the shortening video before asking again (one may be loading);
/// a paid one finishes the making about six seconds later.
constexpr double kVideoRetrySeconds = 8.0;

double Now() {
    return engine::Engine::Current().time().unscaledTime;
}

PlayerData* Record() {
    return GameDataManager::Instance ? GameDataManager::Instance->PlayerData().get() : nullptr;
}

UI_GFPanel* OpenPanel() {
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    if (!registry || !registry->GetGFPanel() || !UIManager::Instance) return nullptr;
    engine::GameObject* go = UIManager::Instance->GetPanelShowed(registry->GetGFPanel());
    return go ? go->GetComponent<UI_GFPanel>() : nullptr;
}

bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go && go->activeInHierarchy();
}

glm::vec2 Centre(engine::Transform* t) {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(t);
    return rect ? rect->ScreenRect().center() : glm::vec2(0.0f);
}

void Tap(engine::InputSimulator& input, engine::Transform* t) {
    input.Tap(Centre(t));
}

/// A row whose add button can be tapped now: shown (not culled) and inside the list's view.
bool Reachable(const UI_GFPanel& panel, const UI_BallLeftItem& row) {
    if (!row.addBtn || !row.addBtn->gameObject()->activeInHierarchy() || !row.addBtn->interactable)
        return false;
    auto* view = panel.scrollRect
                     ? dynamic_cast<engine::ui::RectTransform*>(panel.scrollRect->transform())
                     : nullptr;
    return view && view->ScreenRect().Contains(Centre(row.addBtn->transform()));
}

int32_t StockLeft() {
    PlayerData* record = Record();
    if (!record) return 0;
    int32_t sum = 0;
    for (const auto& b : record->BallDatas)
        if (b) sum += std::max(b->currentNum, 0);
    return sum;
}

}  // namespace

bool WorkshopVisit::Worthwhile() {
    PlayerData* record = Record();
    if (!record) return false;
    for (const auto& r : record->DiyScDatas)
        if (r && r->isMaking) return false;
    const int32_t stock = StockLeft();
    const int32_t missing = std::max(0, kSlots - stock);
    return record->ballCoins >= missing * 5000;
}

int WorkshopVisit::Made() {
    PlayerData* record = Record();
    if (!record) return 0;
    return static_cast<int>(std::count_if(record->DiyScDatas.begin(), record->DiyScDatas.end(),
                                          [](const auto& r) { return r && r->isFinished; }));
}

bool WorkshopVisit::Begin(engine::InputSimulator& input, engine::GameObject& mainPanel) {
    if (!Worthwhile()) return false;
    engine::GameObject* button = mainPanel.Find(content::panels::main::kGfBtn);
    if (!button || !button->activeInHierarchy()) return false;
    Tap(input, button->transform());
    shortening_ = visits_ % 2 == 0;  // the first, third, ... visit
    videoAsked_ = false;
    ++visits_;
    Enter(State::Opening);
    return true;
}

void WorkshopVisit::Enter(State state) {
    state_ = state;
    since_ = Now();
}

bool WorkshopVisit::Step(engine::InputSimulator& input) {
    if (state_ == State::Idle) return false;
    if (input.busy() || taku::AdNetwork::Overlay()) return true;
    UI_GFPanel* panel = OpenPanel();
    const bool late = Now() - since_ > kStepLimitSeconds;
    if (state_ == State::Closing || (!panel && state_ != State::Opening) ||
        (late && state_ != State::Opening)) {
        if (panel && panel->backBtn) {
            Tap(input, panel->backBtn->transform());
            Enter(State::Closing);
            return true;
        }
        Enter(State::Idle);
        return false;
    }
    if (!panel) {
        if (late) Enter(State::Idle);
        return state_ != State::Idle;
    }
    if (Shown(panel->finishPopup) && panel->popupCloseBtn) {
        Tap(input, panel->popupCloseBtn->transform());
        return true;
    }
    if (state_ == State::Opening) {
        if (panel->isFinishGeneratingUIBallLeftItem) Enter(State::Composing);
        return true;
    }
    if (state_ == State::Composing)
        Compose(input, *panel);
    else if (state_ == State::Making)
        WaitForMaking(input, *panel);
    return true;
}

void WorkshopVisit::Compose(engine::InputSimulator& input, UI_GFPanel& panel) {
    const DiyScData* desk = panel.currentDiyScData.get();
    if (!desk || desk->isMaking) {
        Enter(State::Closing);
        return;
    }
    if (static_cast<int32_t>(desk->DiyBallObjects.size()) >= kSlots) {
        Tap(input, panel.makeBtn->transform());
        makingId_ = desk->id;
        Enter(shortening_ ? State::Making : State::Closing);
        return;
    }
    // From the stock first; bought beads only once the stock is used up.
    const bool buy = StockLeft() == 0;
    for (const auto& row : panel.generatedUIBallLeftItems) {
        if (!row || !Reachable(panel, *row) || (row->currentLeftNum > 0) == buy) continue;
        Tap(input, row->addBtn->transform());
        return;
    }
    // Beads further down the list: scroll it up by half its height.
    if (auto* view = panel.scrollRect
                         ? dynamic_cast<engine::ui::RectTransform*>(panel.scrollRect->transform())
                         : nullptr) {
        const engine::ui::Rect r = view->ScreenRect();
        const float x = r.min.x + 40.0f;
        const bool atEnd = panel.scrollRect->verticalNormalizedPosition() <= 0.01f;
        const glm::vec2 from{x, atEnd ? r.max.y - 40.0f : r.center().y - r.height() * 0.2f};
        const glm::vec2 to{x, atEnd ? r.min.y + 40.0f : r.center().y + r.height() * 0.3f};
        // Back to the top from the end, down the list otherwise.
        input.Drag(atEnd ? to : from, atEnd ? from : to, 12);
    }
}

void WorkshopVisit::WaitForMaking(engine::InputSimulator& input, UI_GFPanel& panel) {
    const DiyScData* desk = panel.currentDiyScData.get();
    if (!desk || desk->id != makingId_) {  // finished: a new bracelet is on the desk
        Enter(State::Closing);
        return;
    }
    if (!desk->isMaking) return;  // the make button's tap is still on its way
    // Once the cover has come down; again a while later if no video was ready.
    auto* cover = panel.coverObject
                      ? dynamic_cast<engine::ui::RectTransform*>(panel.coverObject->transform())
                      : nullptr;
    if (!cover || cover->anchoredPosition() != glm::vec2(0.0f) || !panel.makeTimerAccBtn) return;
    if (videoAsked_ && Now() - videoAskedAt_ < kVideoRetrySeconds) return;
    Tap(input, panel.makeTimerAccBtn->transform());
    videoAsked_ = true;
    videoAskedAt_ = Now();
}

}  // namespace autoplay
