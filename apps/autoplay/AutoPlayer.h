#pragma once
// AutoPlayer: a bot that plays the whole loop through the same input path as a finger.
// At the menu it deals with whatever is on screen, as a player would: takes a result
// (every third game through the doubling video), collects an unlock card and looks at the
// new bracelet in the collection, holds the fill button until the score is spent, then
// taps start. On the board it presses at a chosen x,
// drags, releases and waits out the input delay. It reports each game, and says why when
// it cannot go on.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "apps/autoplay/BoardWatch.h"
#include "apps/autoplay/EconomyBot.h"
#include "apps/autoplay/GameWatch.h"
#include "apps/autoplay/WorkshopVisit.h"

#include "Scripts/BallType.h"
#include "Scripts/BoosterIds.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class InputSimulator;
class Sprite;
}  // namespace engine
class BallManager;

namespace autoplay {

struct GameSummary {
    int32_t score = 0;
    int merges = 0;
    int maxKind = 0;
    int beadsLeft = 0;
    int escaped = 0;
    uint64_t frames = 0;
    double gameSeconds = 0.0;
    std::string braceletId;  ///< the bracelet being filled once the score is spent
    int braceletsUnlocked = 0;
    int videos = 0;        ///< rewarded videos watched to the end for this game
    int made = 0;          ///< workshop bracelets made so far
    int viewed = 0;        ///< bracelets looked at in the collection since the last line
    int drops = 0;         ///< beads the bot released in this game
    bool resumed = false;  ///< the game was taken up again from the main panel's offer
    int32_t coins = 0;     ///< ball coins after the shopping that follows the game
    int32_t boosters[BoosterIds::kCount] = {};  ///< boosters 1..3 in stock then
};

/// One summary line, exactly as the app prints it.
std::string FormatGameLine(int index, const GameSummary& game);
std::string FormatAutoplayTotal(const std::vector<GameSummary>& games);

class AutoPlayer : public engine::Behaviour {
  public:
    AutoPlayer(engine::InputSimulator* input, int games) : input_(input), gamesWanted_(games) {}

    bool finished() const { return static_cast<int>(games_.size()) >= gamesWanted_; }
    const std::vector<GameSummary>& games() const { return games_; }
    /// Why the bot cannot go on, once it has waited past a limit; empty while it can.
    std::optional<std::string> Stalled() const;

    /// Called at moments worth a picture: "board-early", "board-late", "game-over", "menu",
    /// "unlock-card", "collection-view".
    std::function<void(const std::string& moment)> onScreenshotMoment;
    /// Seconds after a release before the next take (lets the pile settle a little).
    float dropInterval = 0.55f;
    /// Off: drops at random places (short games, for tests).
    bool aim = true;
    /// Every n-th game's result is taken through the doubling video; 0: never.
    int doubleEvery = 3;
    /// Spends and earns as a player would (EconomyBot); off: only closes the reward pop-ups.
    bool economy = true;
    /// Game seconds after which a game that still goes on is given up as too long.
    double gameLimitSeconds = 45.0 * 60.0;
    /// Seconds at the menu without reaching the start button before the bot gives up.
    double menuLimitSeconds = 10.0 * 60.0;
    /// Game seconds without a drop, or with beads above the line, that mean a stuck board.
    double stuckSeconds = 120.0;

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    enum class State { AtMenu, LoadingBoard, Playing, GameEnding };

    void AtMenu();
    void TakeResult(engine::GameObject& panel);
    void CollectCard(engine::GameObject& card);
    void VisitNewestBracelet();
    void Hold(engine::GameObject& button);
    void StartGame(engine::GameObject& startButton, bool resume = false);
    void FinishGame();
    /// After a game: a trip to the workshop when there is a bracelet to make; true while it lasts.
    bool VisitWorkshop(engine::GameObject& mainPanel);
    void BeginGame(BallManager& balls);
    void PlayOn(BallManager& balls);
    bool FollowGuide();
    /// Whether the menu's first-start guide is up.
    bool MenuGuideUp() const;
    void Play(BallManager& balls);
    float ChooseX(BallManager& balls) const;
    void TapObject(engine::GameObject& target);
    void Release();
    void Enter(State state);
    void Shoot(const char* moment, bool& taken);
    std::string MenuTrouble() const;
    void OnMerge(BallType kind, glm::vec3 position);
    void OnDrop(engine::Sprite* next);
    void OnGameOver(int32_t score);
    void OnVideoReward(std::string placementId);

    engine::InputSimulator* input_;
    int gamesWanted_;
    std::vector<GameSummary> games_;
    GameSummary current_;
    State state_ = State::AtMenu;
    double stateSince_ = 0.0;     ///< unscaled seconds
    bool resultPending_ = false;  ///< a game of the bot's ended; its summary waits for the fill
    std::optional<double> resultSeenAt_;
    double resultTapAt_ = 0.0;
    int doubleTries_ = 0;
    bool holding_ = false;
    bool visitPending_ = false;  ///< a bracelet was unlocked: the collection comes next
    bool visiting_ = false;
    int viewed_ = 0;
    bool cardShot_ = false;
    bool collectionShot_ = false;
    bool resultShot_ = false;
    bool lateShot_ = false;
    bool earlyShot_ = false;
    uint64_t startFrame_ = 0;
    double startTime_ = 0.0;  ///< game seconds
    double nextDropAt_ = 0.0;
    WorkshopVisit workshop_;
    bool workshopVisited_ = false;  ///< this game's trip was made (or not worth making)
    EscapeWatch escapes_;
    GameWatch watch_;
    EconomyBot economy_;
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};

}  // namespace autoplay
