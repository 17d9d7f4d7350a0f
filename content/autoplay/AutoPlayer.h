#pragma once
// AutoPlayer: a bot that plays the whole loop through the same input path as a finger:
// taps start on the main panel, plays (press at a chosen x, drag, release, wait out the
// input delay), takes the result (every third game through the doubling video), holds the
// fill button until the score is spent, collects unlock cards, and reports each game.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "content/autoplay/BoardWatch.h"

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}

#include "Scripts/BallType.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class InputSimulator;
}
class BallManager;

namespace content {

struct GameSummary {
    int32_t score = 0;
    int merges = 0;
    int maxKind = 0;
    int beadsLeft = 0;
    int escaped = 0;
    uint64_t frames = 0;
    double gameSeconds = 0.0;
    std::string braceletId;   ///< the bracelet being filled once the score is spent
    int braceletsUnlocked = 0;
};

/// One summary line, exactly as the app prints it.
std::string FormatGameLine(int index, const GameSummary& game);
std::string FormatAutoplayTotal(const std::vector<GameSummary>& games);

class AutoPlayer : public engine::Behaviour {
public:
    AutoPlayer(engine::InputSimulator* input, int games) : input_(input), gamesWanted_(games) {}

    bool finished() const { return static_cast<int>(games_.size()) >= gamesWanted_; }
    const std::vector<GameSummary>& games() const { return games_; }
    /// Called at moments worth a picture: "board-early", "board-late", "game-over", "menu",
    /// "unlock-card".
    std::function<void(const std::string& moment)> onScreenshotMoment;
    /// Seconds after a release before the next take (lets the pile settle a little).
    float dropInterval = 0.55f;
    /// Off: drops at random places (short games, for tests).
    bool aim = true;

protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    enum class State { AtMenu, LoadingBoard, Playing, GameEnding, Result, Filling };

    void AtMenu();
    void TakeResult();
    void Fill();
    void FinishGame();
    void TapObject(engine::GameObject* target);
    void Release();
    void Enter(State state);
    void Play(BallManager& balls);
    float ChooseX(BallManager& balls) const;
    void WatchBeads(BallManager& balls);
    void OnMerge(BallType kind, glm::vec3 position);
    void OnGameOver(int32_t score);

    engine::InputSimulator* input_;
    int gamesWanted_;
    std::vector<GameSummary> games_;
    GameSummary current_;
    State state_ = State::AtMenu;
    double stateSince_ = 0.0;
    bool holding_ = false;
    bool cardSeen_ = false;
    bool resultShot_ = false;
    bool lateShot_ = false;
    int doubleTries_ = 0;
    uint64_t startFrame_ = 0;
    double startTime_ = 0.0;
    double nextDropAt_ = 0.0;
    int drops_ = 0;
    EscapeWatch escapes_;
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};

}  // namespace content
