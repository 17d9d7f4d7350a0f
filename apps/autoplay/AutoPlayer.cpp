#include "apps/autoplay/AutoPlayer.h"
#include "apps/autoplay/CollectionVisit.h"
#include "content/panels/PanelPaths.h"

#include "content/game/GameScene.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Scripts/Ball.h"
#include "Scripts/BoosterIds.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/SceneNames.h"
#include "Scripts/UI/UI_FillSC.h"
#include "Scripts/UI/UI_FirstStartGuide.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/app/Engine.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "sdk/taku/AdNetwork.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace autoplay {

namespace {

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::SDKConst;
using VeskStudio::Frame::_02_Manager::UIManager;

constexpr int kDragFrames = 4;
/// Seconds the bot looks at the result before it takes it (the counters run for two).
constexpr double kResultReadSeconds = 2.3;
/// Presses on the doubling button before the bot settles for the plain result.
constexpr int kDoubleTries = 2;
/// Seconds a scene change may take: the board after start, the menu after a game over.
constexpr double kSceneLimitSeconds = 60.0;

/// The bot's own waits run on unscaled time: a video may hold game time still.
double Now() {
    return engine::Engine::Current().time().unscaledTime;
}

std::string Duration(double seconds) {
    return seconds < 120.0 ? fmt::format("{:.0f} s", seconds)
                           : fmt::format("{:g} minutes", seconds / 60.0);
}

engine::GameObject* FindFillButton(engine::GameObject* mainPanel) {
    UI_FillSC* fill = mainPanel->GetComponentInChildren<UI_FillSC>();
    return fill ? fill->gameObject() : nullptr;
}

// The centre is in screen coordinates, which is what the simulated finger takes. An object without
// a RectTransform yields (0, 0), so this is meant for UI objects.
glm::vec2 ScreenCentre(engine::GameObject* go) {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(go->transform());
    return rect ? rect->ScreenRect().center() : glm::vec2(0.0f);
}

// World radius of a bead: the collider's radius times the x scale, so 0.5 at scale 1.2 gives 0.6.
// Without a collider the scale itself stands in for the radius.
float BeadRadius(const Ball& ball) {
    float scale = ball.transform()->lossyScale().x;
    return ball.col ? ball.col->radius() * scale : scale;
}

}  // namespace

std::string FormatGameLine(int index, const GameSummary& g) {
    return fmt::format(
        "game {}: score {} merges {} max_kind {} beads_left {} escaped {} frames {} game_seconds "
        "{:.1f} bracelet {} "
        "unlocked {} videos {} made {} viewed {} coins {} boosters {}/{}/{} drops {}{}",
        index, g.score, g.merges, g.maxKind, g.beadsLeft, g.escaped, g.frames, g.gameSeconds,
        g.braceletId, g.braceletsUnlocked, g.videos, g.made, g.viewed, g.coins, g.boosters[0],
        g.boosters[1], g.boosters[2], g.drops, g.resumed ? " resumed 1" : "");
}

std::string FormatAutoplayTotal(const std::vector<GameSummary>& games) {
    double sum = 0;
    int escaped = 0;
    for (const GameSummary& g : games) {
        sum += g.score;
        escaped += g.escaped;
    }
    double mean = games.empty() ? 0.0 : sum / static_cast<double>(games.size());
    return fmt::format("autoplay: {} games, mean score {:.1f}, escaped {}", games.size(), mean,
                       escaped);
}

void AutoPlayer::OnStart() {
    EventManager* bus = EventManager::Instance.Get();
    if (!bus) return;
    subscriptions_.Add(*bus, ProjectConst::OnNewBallSpawnAfterMerge,
                       engine::Bind(this, &AutoPlayer::OnMerge));
    subscriptions_.Add(*bus, ProjectConst::OnNextBallPreview,
                       engine::Bind(this, &AutoPlayer::OnDrop));
    subscriptions_.Add(*bus, ProjectConst::OnGameOver, engine::Bind(this, &AutoPlayer::OnGameOver));
    subscriptions_.Add(*bus, SDKConst::OnRewardVedioReward,
                       engine::Bind(this, &AutoPlayer::OnVideoReward));
    stateSince_ = Now();
}

void AutoPlayer::OnDestroy() {
    // The handlers are bound to this object, so the subscriptions end with it.
    subscriptions_.RemoveAll();
}

void AutoPlayer::OnUpdate() {
    switch (state_) {
        case State::AtMenu:
            AtMenu();
            break;
        case State::LoadingBoard:
            if (BallManager* balls = FindBallManager(engine::Engine::Current())) BeginGame(*balls);
            break;
        case State::Playing:
            if (BallManager* balls = FindBallManager(engine::Engine::Current())) PlayOn(*balls);
            break;
        case State::GameEnding:
            break;  // until "OnGameOver"
    }
}

// ---- the menu ------------------------------------------------------------------------

void AutoPlayer::AtMenu() {
    if (engine::Engine::Current().scenes().active().name() != SceneNames::kMenu || input_->busy())
        return;
    if (taku::AdNetwork::Overlay()) return;  // a video plays over everything
    if (visiting_) return;
    if (engine::GameObject* result = ShownPanel(&UI_LogicalManager::GetGameOverPanel)) {
        TakeResult(*result);
        return;
    }
    resultSeenAt_.reset();
    if (engine::GameObject* card = ShownPanel(&UI_LogicalManager::GetSCCardPanel)) {
        CollectCard(*card);
        return;
    }
    if (economy_.HandleMenuPopups(*input_, economy)) {
        Release();  // a popup that opened over the held fill button took the press
        return;
    }
    engine::GameObject* main = ShownPanel(&UI_LogicalManager::GetMainPanel);
    if (!main) return;
    // A game left open when the app was stopped is taken up first, as a player would.
    if (engine::GameObject* resume = FindActive(main, content::panels::main::kResumeGameBtn);
        resume && !finished()) {
        Release();
        if (resultPending_) FinishGame();
        StartGame(*resume, true);
        return;
    }
    if (visitPending_) {
        VisitNewestBracelet();
        return;
    }
    // A score left to spend, from this game or an earlier one, comes before the start.
    if (engine::GameObject* fill = FindFillButton(main)) {
        Hold(*fill);
        return;
    }
    Release();
    engine::GameObject* start = FindActive(main, content::panels::main::kStartGameBtn);
    if (!start) return;
    if (resultPending_ && VisitWorkshop(*main)) return;
    // The guide holds every tap but the start's: shopping waits for the next menu.
    if (economy && !MenuGuideUp() && economy_.Shop(*input_, *main)) return;
    if (resultPending_) FinishGame();
    if (!finished()) StartGame(*start);
}

void AutoPlayer::TakeResult(engine::GameObject& panel) {
    Release();
    const double now = Now();
    if (!resultSeenAt_) resultSeenAt_ = resultTapAt_ = now;
    // Let the counters run out first, as a player reads them; after a tap, let a video load
    // or the doubled result arrive.
    if (now - resultTapAt_ < kResultReadSeconds) return;
    if (resultPending_ && games_.empty()) Shoot("game-over", resultShot_);
    // Only the bot's own result goes through the video, once; when none comes in time, the
    // result as it is.
    const bool wantDouble = resultPending_ && doubleEvery > 0 &&
                            static_cast<int>(games_.size() + 1) % doubleEvery == 0 &&
                            doubleTries_ < kDoubleTries && current_.videos == 0;
    if (engine::GameObject* button = FindActive(
            &panel, wantDouble ? content::panels::kDoubleBtn : content::panels::kNormalBtn)) {
        TapObject(*button);
        if (wantDouble) ++doubleTries_;
    }
    resultTapAt_ = now;
}

void AutoPlayer::CollectCard(engine::GameObject& card) {
    Release();
    Shoot("unlock-card", cardShot_);
    if (engine::GameObject* collect = FindActive(&card, content::panels::kCollectBtn))
        TapObject(*collect);
    visitPending_ = true;
}

void AutoPlayer::VisitNewestBracelet() {
    Release();
    visitPending_ = false;
    visiting_ = true;
    StartRoutine(VisitCollection(
        input_, [this] { Shoot("collection-view", collectionShot_); },
        [this](bool viewed) {
            visiting_ = false;
            if (viewed) ++viewed_;
        }));
}

void AutoPlayer::Hold(engine::GameObject& button) {
    // Called again on later frames of the same hold; the finger goes down once and stays there
    // until Release.
    if (holding_) return;
    input_->Press(ScreenCentre(&button));
    holding_ = true;
}

bool AutoPlayer::VisitWorkshop(engine::GameObject& mainPanel) {
    // A running trip is checked first, because workshopVisited_ is already set while it lasts and
    // would cut it off after one step.
    if (workshop_.active()) return workshop_.Step(*input_);
    if (workshopVisited_) return false;
    // Set whether or not Begin finds something to do, so the workshop is tried once per game.
    workshopVisited_ = true;
    return workshop_.Begin(*input_, mainPanel);
}

void AutoPlayer::StartGame(engine::GameObject& startButton, bool resume) {
    // Per-game state is cleared here and not at game over, since the menu steps after a game still
    // write to current_ and read doubleTries_. The viewed_ counter is left alone; FinishGame moves
    // it into a summary and zeroes it.
    current_ = {};
    current_.resumed = resume;
    workshopVisited_ = false;
    doubleTries_ = 0;
    escapes_.Reset();
    TapObject(startButton);
    economy_.StartGame();
    Enter(State::LoadingBoard);
}

void AutoPlayer::FinishGame() {
    if (auto data = GameDataManager::Instance ? GameDataManager::Instance->PlayerData() : nullptr) {
        current_.braceletId = data->currentScId;
        current_.braceletsUnlocked =
            static_cast<int>(std::count_if(data->Unlocks.begin(), data->Unlocks.end(),
                                           [](const auto& s) { return s && s->Unlocked; }));
        current_.coins = data->ballCoins;
        for (size_t i = 0; i < BoosterIds::kCount; ++i)
            current_.boosters[i] = (*data).*BoosterIds::Rows()[i].count;
    }
    current_.made = WorkshopVisit::Made();
    current_.viewed = viewed_;
    viewed_ = 0;
    games_.push_back(current_);
    resultPending_ = false;
    if (games_.size() == 1 && onScreenshotMoment) onScreenshotMoment("menu");
    Enter(State::AtMenu);
}

std::string AutoPlayer::MenuTrouble() const {
    if (engine::Engine::Current().scenes().active().name() != SceneNames::kMenu)
        return "the menu scene never came up";
    if (ShownPanel(&UI_LogicalManager::GetGameOverPanel)) return "the result panel stayed open";
    if (ShownPanel(&UI_LogicalManager::GetSCCardPanel)) return "the unlock card stayed open";
    engine::GameObject* main = ShownPanel(&UI_LogicalManager::GetMainPanel);
    if (!main) return "no main panel on the screen";
    if (FindActive(main, content::panels::main::kStartGameBtn))
        return "the start button did not start a game";
    auto data = GameDataManager::Instance ? GameDataManager::Instance->PlayerData() : nullptr;
    return fmt::format("no start button on the main panel (fill button {}, {} left to spend)",
                       FindFillButton(main) ? "held" : "hidden", data ? data->lastPlayScore : 0);
}

std::optional<std::string> AutoPlayer::Stalled() const {
    if (finished()) return std::nullopt;
    const int game = static_cast<int>(games_.size()) + 1;
    const double waited = Now() - stateSince_;
    switch (state_) {
        case State::AtMenu:
            if (waited < menuLimitSeconds) return std::nullopt;
            return fmt::format("{} game {}: {} after {} at the menu",
                               resultPending_ ? "after" : "before", game, MenuTrouble(),
                               Duration(menuLimitSeconds));
        case State::LoadingBoard:
            if (waited < kSceneLimitSeconds) return std::nullopt;
            return fmt::format(
                "game {}: the board did not load within {:.0f} s of the start button", game,
                kSceneLimitSeconds);
        case State::Playing: {
            const double now = engine::Time::timeAsDouble();
            if (auto lock = watch_.SoftLock(now))
                return fmt::format("game {} can never end: {}", game, *lock);
            if (now - startTime_ < gameLimitSeconds) return std::nullopt;
            return fmt::format(
                "game {} lasted over {} and was still going ({}): a long game, not a stuck one",
                game, Duration(gameLimitSeconds), watch_.Describe(now));
        }
        case State::GameEnding:
            if (waited < kSceneLimitSeconds) return std::nullopt;
            return fmt::format("game {} ended, but the menu did not come back within {:.0f} s",
                               game, kSceneLimitSeconds);
    }
    return std::nullopt;
}

// ---- the board -----------------------------------------------------------------------

void AutoPlayer::BeginGame(BallManager& balls) {
    Enter(State::Playing);
    startFrame_ = engine::Time::frameCount();
    startTime_ = engine::Time::timeAsDouble();
    // Gives the new board 0.2 game seconds before the first drop.
    nextDropAt_ = startTime_ + 0.2;
    // Copied at the start of a game, because the owner sets the public field after the bot has
    // been constructed.
    watch_.stuckSeconds = stuckSeconds;
    watch_.Start(startTime_);
    Play(balls);
}

bool AutoPlayer::MenuGuideUp() const {
    UIManager* ui = UIManager::Instance.Get();
    return ui && ui->layer05 && FindActive(ui->layer05.Get(), content::panels::kMainPanelGuideName);
}

/// The first-start guide's "got it" button, when a guide step waits for it.
bool AutoPlayer::FollowGuide() {
    UIManager* ui = UIManager::Instance.Get();
    engine::GameObject* top = ui && ui->layer05 ? ui->layer05.Get() : nullptr;
    engine::GameObject* next = FindActive(top, UI_FirstStartGuide::kNextBtn);
    if (!next) return false;
    // Still reports true while the input is busy: the guide has the turn, and PlayOn must not drop
    // a bead underneath it.
    if (!input_->busy()) TapObject(*next);
    return true;
}

void AutoPlayer::PlayOn(BallManager& balls) {
    // The watches and counts are brought up to date before any decision, so the summary has this
    // frame's figures even if the game turns out to have ended.
    escapes_.Check(balls);
    current_.escaped = escapes_.count();
    watch_.Check(balls, engine::Time::timeAsDouble());
    current_.beadsLeft = balls.GetBallNum();
    auto* over = balls.gameObject()->GetComponent<GameOverManager>();
    // The pile has reached the line: late in the game, before the cover comes up.
    if (over && over->elapsedTimeAboveLine >= 2.0f) Shoot("board-late", lateShot_);
    // From here on no bead is dropped; the state waits for the score, which arrives with the
    // game-over event. Otherwise the guide goes first, then the economy's board actions, then a
    // normal drop.
    if (over && over->gameEnded)
        Enter(State::GameEnding);
    else if (!FollowGuide() && !economy_.OnBoard(*input_, balls, economy))
        Play(balls);
}

void AutoPlayer::TapObject(engine::GameObject& target) {
    input_->Tap(ScreenCentre(&target));
}

void AutoPlayer::Release() {
    // Does nothing when no press is held, so menu steps can call it freely before they tap
    // elsewhere.
    if (!holding_) return;
    input_->Release();
    holding_ = false;
}

void AutoPlayer::Enter(State state) {
    state_ = state;
    // Restarts the wait that Stalled measures, also when the same state is entered again.
    stateSince_ = Now();
}

/// Pictures come from the first game only.
void AutoPlayer::Shoot(const char* moment, bool& taken) {
    if (taken || !games_.empty()) return;
    // Marked as taken even without a callback, so a moment is offered at most once.
    taken = true;
    if (onScreenshotMoment) onScreenshotMoment(moment);
}

void AutoPlayer::Play(BallManager& balls) {
    if (engine::Time::timeAsDouble() < nextDropAt_ || !balls.playerCanInput ||
        balls.isControlling || input_->busy())
        return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    float x = ChooseX(balls);
    float startX =
        std::clamp(x + engine::Engine::Current().random().Range(-1.5f, 1.5f), -5.0f, 5.0f);
    float screenY =
        camera->WorldToScreenPoint({0.0f, content::BoardLayout::kSpawnY - 1.0f, 0.0f}).y;
    glm::vec2 from{camera->WorldToScreenPoint({startX, 0.0f, 0.0f}).x, screenY};
    glm::vec2 to{camera->WorldToScreenPoint({x, 0.0f, 0.0f}).x, screenY};
    input_->Drag(from, to, kDragFrames);
    const BallTemplate& next = balls.ballPrefabs[static_cast<size_t>(balls.nextBallIndex)];
    current_.maxKind = std::max(current_.maxKind, static_cast<int>(next.ballType));
    nextDropAt_ = engine::Time::timeAsDouble() + dropInterval + (kDragFrames + 2) / 60.0;
}

float AutoPlayer::ChooseX(BallManager& balls) const {
    if (!aim) return engine::Engine::Current().random().Range(-5.0f, 5.0f);
    BallType kind = balls.ballPrefabs[static_cast<size_t>(balls.nextBallIndex)].ballType;
    std::vector<const Ball*> settled;
    for (const auto& child : balls.ballParent->gameObject()->children())
        if (const Ball* b = child->GetComponent<Ball>(); b && b->HasCollided())
            settled.push_back(b);

    // Above the highest bead of the same kind, when there is one.
    const Ball* match = nullptr;
    for (const Ball* b : settled)
        if (b->ballType == kind &&
            (!match || b->transform()->position().y > match->transform()->position().y))
            match = b;
    if (match) return std::clamp(match->transform()->position().x, -5.0f, 5.0f);

    // Otherwise the lowest column of the pile.
    float best = 0.0f, bestHeight = std::numeric_limits<float>::max();
    for (int i = 0; i <= 20; ++i) {
        float x = -5.0f + 0.5f * static_cast<float>(i);
        float height = content::BoardLayout::kFloorTop;
        for (const Ball* b : settled) {
            glm::vec3 p = b->transform()->position();
            float r = BeadRadius(*b);
            if (std::abs(p.x - x) < r + 0.35f) height = std::max(height, p.y + r);
        }
        height += engine::Engine::Current().random().Range(0.0f, 0.3f);  // break ties, vary games
        if (height < bestHeight) {
            bestHeight = height;
            best = x;
        }
    }
    return best;
}

void AutoPlayer::OnMerge(BallType kind, glm::vec3) {
    if (state_ != State::Playing) return;
    ++current_.merges;
    int k = static_cast<int>(kind);
    // A merge into a kind above 12 adds to the merge count but leaves max_kind as it was.
    if (k <= 12) current_.maxKind = std::max(current_.maxKind, k);
}

void AutoPlayer::OnDrop(engine::Sprite*) {
    if (state_ != State::Playing) return;
    watch_.OnDrop(engine::Time::timeAsDouble());
    // The watch is told first, so its count already includes this drop.
    if (watch_.drops() == 6) Shoot("board-early", earlyShot_);
}

void AutoPlayer::OnGameOver(int32_t score) {
    if (state_ != State::GameEnding && state_ != State::Playing) return;
    current_.score = score;
    current_.drops = watch_.drops();
    current_.frames = engine::Time::frameCount() - startFrame_;
    current_.gameSeconds = engine::Time::timeAsDouble() - startTime_;
    resultPending_ = true;
    Enter(State::AtMenu);
}

void AutoPlayer::OnVideoReward(std::string) {
    ++current_.videos;
}

}  // namespace autoplay
