#pragma once
// EconomyBot: what the bot does with coins, beads and boosters, as a player would. Between
// games it claims the new-user gift once, buys a booster it has none of when the coins
// allow, and takes the free daily reward whenever it is ready; on the board it takes the
// merge-bar reward (through its video when one is ready) and uses a booster when the pile
// comes near the line. Every step is a tap through the same input path as a finger.

#include "engine/core/Object.h"

#include <optional>
#include <string>

namespace engine {
class GameObject;
class InputSimulator;
namespace ui {
class Button;
}  // namespace ui
}  // namespace engine
class Ball;
class BallManager;

namespace autoplay {

class EconomyBot {
  public:
    /// A pop-up that covers the menu (the new-user gift): dealt with first, closed unless
    /// `take`. True while busy.
    bool HandleMenuPopups(engine::InputSimulator& input, bool take);
    /// The shopping between games, once per visit to the menu. True while busy.
    bool Shop(engine::InputSimulator& input, engine::GameObject& mainPanel);
    /// A new visit to the menu comes after the next game.
    void StartGame() { step_ = Step::Boosters; }
    /// On the board: the bar reward (closed unless `take`), an armed pick (always: no bead
    /// drops until it is spent) and the boosters (only when `take`). True while the bot
    /// should not drop.
    bool OnBoard(engine::InputSimulator& input, BallManager& balls, bool take);

  private:
    enum class Step { Boosters, Daily, Done };

    bool Wait(double seconds);
    bool BuyBoosters(engine::InputSimulator& input, engine::GameObject& shop);
    bool ClaimDaily(engine::InputSimulator& input, engine::GameObject& shop);
    void Leave(engine::InputSimulator& input, engine::GameObject& shop, Step next);
    bool TakeBarReward(engine::InputSimulator& input, engine::GameObject& panel, bool take);
    /// A reward pop-up: its video claimed once when `take` and the video is ready; closed
    /// when not taking, or once the video has not come in time.
    void AnswerRewardPopup(engine::InputSimulator& input, bool take, engine::GameObject* claim,
                           const std::optional<std::string>& placementId,
                           engine::ui::Button* close);
    void UseBooster(engine::InputSimulator& input, BallManager& balls);
    void Pick(engine::InputSimulator& input, BallManager& balls);

    Step step_ = Step::Boosters;
    double lastActionAt_ = -1.0e9;  ///< unscaled seconds
    std::optional<double> popupSince_;
    bool popupTapped_ = false;
    double lastBoosterAt_ = -1.0e9;  ///< game seconds
    /// The bead 精准摘珠 was armed for.
    engine::Ref<Ball> pickTarget_;
};

}  // namespace autoplay
