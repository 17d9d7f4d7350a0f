/*
 * Plays whole games by itself, one step per frame, by sending taps, presses and drags to the
 * simulated input. OnUpdate runs a state machine: tap start at the menu, wait for the board, drop
 * beads until the game has ended, take the result, hold the fill button, then return to the menu.
 * Most steps look at what is on screen and move on only when it has changed, but the final score
 * arrives as an event that is accepted only in GameEnding. The game's figures gather in current_
 * and join games_ in FinishGame, which is what finished() counts.
 */
#include "content/autoplay/AutoPlayer.h"
#include "content/panels/PanelPaths.h"

#include "content/game/GameScene.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/UI/UI_FillSC.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "Scripts/ProjectConst.h"
#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace content {

namespace {

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::UIManager;

// Play also waits these frames out: with the default interval the next drop comes 0.55 + (4 + 2) /
// 60 = 0.65 seconds later.
constexpr int kDragFrames = 4;
/// Seconds the bot looks at the result before it takes it (the counters run for two).
constexpr double kResultReadSeconds = 2.3;
/// Presses on the doubling button before the bot settles for the plain result.
constexpr int kDoubleTries = 2;

/// The first active object named `name` at or under `root`, depth first.
engine::GameObject* FindActive(engine::GameObject* root, std::string_view name) {
    // A null root is accepted, so a panel lookup can be passed straight in. An inactive object
    // hides everything below it, even children that are active themselves.
    if (!root || !root->activeInHierarchy()) return nullptr;
    if (root->name == name) return root;
    for (const auto& child : root->children())
        if (engine::GameObject* found = FindActive(child.get(), name)) return found;
    return nullptr;
}

// Found by component, not by name. Null tells Fill that there is nothing left to hold.
engine::GameObject* FindFillButton(engine::GameObject* mainPanel) {
    UI_FillSC* fill = mainPanel->GetComponentInChildren<UI_FillSC>();
    return fill ? fill->gameObject() : nullptr;
}

// The point where taps and presses land; an object without a RectTransform gives (0, 0).
glm::vec2 ScreenCentre(engine::GameObject* go) {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(go->transform());
    return rect ? rect->ScreenRect().center() : glm::vec2(0.0f);
}

// World radius, from the x scale alone: a collider radius of 0.5 at scale 1.2 gives 0.6. Without a
// collider the scale itself is taken as the radius.
float BeadRadius(const Ball& ball) {
    float scale = ball.transform()->lossyScale().x;
    return ball.col ? ball.col->radius() * scale : scale;
}

}  // namespace

std::string FormatGameLine(int index, const GameSummary& g) {
    return fmt::format(
        "game {}: score {} merges {} max_kind {} beads_left {} escaped {} frames {} game_seconds {:.1f} bracelet {} "
        "unlocked {}",
        index, g.score, g.merges, g.maxKind, g.beadsLeft, g.escaped, g.frames, g.gameSeconds, g.braceletId,
        g.braceletsUnlocked);
}

std::string FormatAutoplayTotal(const std::vector<GameSummary>& games) {
    double sum = 0;
    int escaped = 0;
    for (const GameSummary& g : games) {
        sum += g.score;
        escaped += g.escaped;
    }
    // No games give a mean of 0 instead of dividing by zero; scores of 100 and 151 give 125.5.
    double mean = games.empty() ? 0.0 : sum / static_cast<double>(games.size());
    return fmt::format("autoplay: {} games, mean score {:.1f}, escaped {}", games.size(), mean, escaped);
}

void AutoPlayer::OnStart() {
    // The event manager must exist by now, as it is dereferenced unchecked.
    EventManager& bus = *EventManager::Instance;
    subscriptions_.Add(bus, ProjectConst::OnNewBallSpawnAfterMerge,
                       engine::Bind(this, &AutoPlayer::OnMerge));
    subscriptions_.Add(bus, ProjectConst::OnGameOver, engine::Bind(this, &AutoPlayer::OnGameOver));
}

void AutoPlayer::OnDestroy() {
    subscriptions_.RemoveAll();
}

void AutoPlayer::OnUpdate() {
    if (finished()) return;
    switch (state_) {
        case State::AtMenu: AtMenu(); break;
        case State::LoadingBoard:
            if (auto* balls = FindBallManager(engine::Engine::Current())) {
                Enter(State::Playing);
                startFrame_ = engine::Time::frameCount();
                startTime_ = engine::Time::timeAsDouble();
                // The Play call below therefore returns at once; the first drop comes at least 0.2
                // seconds after the board is found.
                nextDropAt_ = startTime_ + 0.2;
                Play(*balls);
            }
            break;
        case State::Playing:
            if (auto* balls = FindBallManager(engine::Engine::Current())) {
                // Runs before the end test, so the game's last frame is counted too.
                WatchBeads(*balls);
                auto* over = balls->gameObject()->GetComponent<GameOverManager>();
                // The pile has reached the line: late in the game, before the cover comes up.
                if (over && over->elapsedTimeAboveLine >= 2.0f && !lateShot_ && onScreenshotMoment) {
                    onScreenshotMoment("board-late");
                    lateShot_ = true;
                }
                if (over && over->gameEnded) {
                    // Taken while the board is at hand; the later event brings only the score.
                    current_.beadsLeft = balls->GetBallNum();
                    Enter(State::GameEnding);
                } else {
                    Play(*balls);
                }
            }
            break;
        case State::GameEnding: break;  // until "OnGameOver"
        case State::Result: TakeResult(); break;
        case State::Filling: Fill(); break;
    }
}

void AutoPlayer::AtMenu() {
    if (engine::Engine::Current().scenes().active().name() != "03Menu" || input_->busy()) return;
    engine::GameObject* start =
        FindActive(ShownPanel(&UI_LogicalManager::GetMainPanel), panels::kStartGameBtn);
    // Taps go to a screen position, not to an object, so the bot waits until neither of these
    // panels is shown.
    if (!start || ShownPanel(&UI_LogicalManager::GetGameOverPanel) || ShownPanel(&UI_LogicalManager::GetSCCardPanel))
        return;
    // Clears what belongs to one game. The screenshot flags are kept, so those pictures are taken
    // once per bot.
    current_ = {};
    doubleTries_ = 0;
    escapes_.Reset();
    drops_ = 0;
    TapObject(start);
    Enter(State::LoadingBoard);
}

void AutoPlayer::TakeResult() {
    engine::GameObject* panel = ShownPanel(&UI_LogicalManager::GetGameOverPanel);
    if (!panel) {  // closed: by its button, or by the doubled result
        Enter(State::Filling);
        return;
    }
    // Let the counters run out first, as a player reads them.
    if (engine::Time::timeAsDouble() - stateSince_ < kResultReadSeconds || input_->busy()) return;
    if (games_.empty() && !resultShot_ && onScreenshotMoment) onScreenshotMoment("game-over");
    resultShot_ = true;
    // Every third game through the video; when none comes in time, the result as it is.
    const bool wantDouble = (games_.size() + 1) % 3 == 0 && doubleTries_ < kDoubleTries;
    // games_ holds only finished games, so a size of 2 means the third is ending: 3 % 3 is 0 and
    // the doubling button is looked for. After two presses the normal button takes its place. A
    // button that isn't found uses up no try.
    if (engine::GameObject* button =
            FindActive(panel, wantDouble ? panels::kDoubleBtn : panels::kNormalBtn)) {
        TapObject(button);
        if (wantDouble) ++doubleTries_;
    }
    stateSince_ = engine::Time::timeAsDouble();  // a video may still be loading: look again later
}

void AutoPlayer::Fill() {
    if (input_->busy()) return;
    if (engine::GameObject* card = ShownPanel(&UI_LogicalManager::GetSCCardPanel)) {
        // The fill button may still be held when a card appears; that press must end before the
        // collect button can be tapped.
        Release();
        if (!cardSeen_ && onScreenshotMoment) onScreenshotMoment("unlock-card");
        cardSeen_ = true;
        if (engine::GameObject* collect = FindActive(card, panels::kCollectBtn)) TapObject(collect);
        return;
    }
    engine::GameObject* main = ShownPanel(&UI_LogicalManager::GetMainPanel);
    if (!main) return;
    if (engine::GameObject* fill = FindFillButton(main)) {
        // One press starts the hold, and later frames leave it down until Release.
        if (!holding_) {
            input_->Press(ScreenCentre(fill));
            holding_ = true;
        }
        return;
    }
    Release();
    // The fill button being gone is not enough: the bot stays in Filling until the start button is
    // active again.
    if (FindActive(main, panels::kStartGameBtn)) FinishGame();
}

void AutoPlayer::FinishGame() {
    // Without a manager or player data the id stays empty and the count 0.
    if (auto data = GameDataManager::Instance ? GameDataManager::Instance->PlayerData() : nullptr) {
        current_.braceletId = data->currentScId;
        current_.braceletsUnlocked = static_cast<int>(
            std::count_if(data->Unlocks.begin(), data->Unlocks.end(), [](const auto& s) { return s && s->Unlocked; }));
    }
    // The game counts as finished from here, so the test for the first game below compares with 1,
    // not 0.
    games_.push_back(current_);
    if (games_.size() == 1 && onScreenshotMoment) onScreenshotMoment("menu");
    Enter(State::AtMenu);
}

void AutoPlayer::TapObject(engine::GameObject* target) { input_->Tap(ScreenCentre(target)); }

void AutoPlayer::Release() {
    // holding_ pairs each release with a press, so calling this with nothing held does nothing.
    if (!holding_) return;
    input_->Release();
    holding_ = false;
}

// Every change of state goes through here, which keeps stateSince_ right for the wait in
// TakeResult.
void AutoPlayer::Enter(State state) {
    state_ = state;
    stateSince_ = engine::Time::timeAsDouble();
}

void AutoPlayer::Play(BallManager& balls) {
    if (engine::Time::timeAsDouble() < nextDropAt_ || !balls.playerCanInput || balls.isControlling || input_->busy())
        return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    float x = ChooseX(balls);
    // Starts the finger up to 1.5 units beside the target so that there is a real drag, kept
    // within the board: a target of 4.2 with an offset of 1.3 starts at 5.0, not 5.5.
    float startX = std::clamp(x + engine::Engine::Current().random().Range(-1.5f, 1.5f), -5.0f, 5.0f);
    float screenY = camera->WorldToScreenPoint({0.0f, BoardLayout::kSpawnY - 1.0f, 0.0f}).y;
    glm::vec2 from{camera->WorldToScreenPoint({startX, 0.0f, 0.0f}).x, screenY};
    glm::vec2 to{camera->WorldToScreenPoint({x, 0.0f, 0.0f}).x, screenY};
    input_->Drag(from, to, kDragFrames);
    const BallTemplate& next = balls.ballPrefabs[static_cast<size_t>(balls.nextBallIndex)];
    // The dropped bead counts as well, so a game without merges still reports its highest kind.
    current_.maxKind = std::max(current_.maxKind, static_cast<int>(next.ballType));
    nextDropAt_ = engine::Time::timeAsDouble() + dropInterval + (kDragFrames + 2) / 60.0;
    if (++drops_ == 6 && games_.empty() && onScreenshotMoment) onScreenshotMoment("board-early");
}

float AutoPlayer::ChooseX(BallManager& balls) const {
    if (!aim) return engine::Engine::Current().random().Range(-5.0f, 5.0f);
    BallType kind = balls.ballPrefabs[static_cast<size_t>(balls.nextBallIndex)].ballType;
    std::vector<const Ball*> settled;
    // Beads that have not yet touched anything are left out, as their position says nothing about
    // the pile.
    for (const auto& child : balls.ballParent->gameObject()->children())
        if (const Ball* b = child->GetComponent<Ball>(); b && b->HasCollided()) settled.push_back(b);

    // Above the highest bead of the same kind, when there is one.
    const Ball* match = nullptr;
    for (const Ball* b : settled)
        if (b->ballType == kind && (!match || b->transform()->position().y > match->transform()->position().y))
            match = b;
    if (match) return std::clamp(match->transform()->position().x, -5.0f, 5.0f);

    // Otherwise the lowest column of the pile.
    float best = 0.0f, bestHeight = std::numeric_limits<float>::max();
    // Tries 21 columns half a unit apart, from -5 to 5; i = 3 is x = -3.5.
    for (int i = 0; i <= 20; ++i) {
        float x = -5.0f + 0.5f * static_cast<float>(i);
        float height = BoardLayout::kFloorTop;
        for (const Ball* b : settled) {
            glm::vec3 p = b->transform()->position();
            float r = BeadRadius(*b);
            // A bead raises the columns within its radius plus 0.35. One at x = 1 with radius 0.6
            // reaches 0.95 to each side, so it covers 0.5, 1 and 1.5, with its top at p.y + 0.6.
            if (std::abs(p.x - x) < r + 0.35f) height = std::max(height, p.y + r);
        }
        height += engine::Engine::Current().random().Range(0.0f, 0.3f);  // break ties, vary games
        // With no settled beads all columns start at the floor, and the random addition alone
        // decides.
        if (height < bestHeight) {
            bestHeight = height;
            best = x;
        }
    }
    return best;
}

void AutoPlayer::WatchBeads(BallManager& balls) {
    escapes_.Check(balls);
    // Overwrites instead of adding, since escapes_ keeps the tally until AtMenu resets it.
    current_.escaped = escapes_.count();
}

void AutoPlayer::OnMerge(BallType kind, glm::vec3) {
    if (state_ != State::Playing) return;
    ++current_.merges;
    int k = static_cast<int>(kind);
    // A merge reporting a kind above 12 counts in merges but leaves maxKind alone.
    if (k <= 12) current_.maxKind = std::max(current_.maxKind, k);
}

void AutoPlayer::OnGameOver(int32_t score) {
    // OnUpdate must have seen gameEnded first; a score arriving in another state is ignored.
    // Frames and seconds run from the moment the board was found.
    if (state_ != State::GameEnding) return;
    current_.score = score;
    current_.frames = engine::Time::frameCount() - startFrame_;
    current_.gameSeconds = engine::Time::timeAsDouble() - startTime_;
    Enter(State::Result);
}

}  // namespace content
