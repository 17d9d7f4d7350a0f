#pragma once
// UI_FlipCardPanel: a card draw. The covers of a row of cards lift one after another to
// show what lies beneath and drop back, the cards are shuffled into new places, and then
// the player may turn over up to three of them. It grants nothing into the record: what a
// card shows is all there is to it.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"

#include <glm/vec2.hpp>

#include <cstdint>
#include <vector>

namespace engine::ui {
class Button;
class RectTransform;
}  // namespace engine::ui

class UI_FlipCardPanel : public engine::Behaviour {
  public:
    int32_t drawTimes = 3;
    std::vector<engine::Ref<engine::GameObject>> cardItem;
    std::vector<engine::Ref<engine::ui::RectTransform>> cardTransforms;
    std::vector<engine::Ref<engine::ui::RectTransform>> cardCover;
    std::vector<glm::vec2> originalPositions;
    std::vector<glm::vec2> originalCardPositions;
    std::vector<engine::Ref<engine::ui::Button>> cardButtons;
    float openOffsetY = 200.0f;
    float openDuration = 0.5f;
    float closeDuration = 0.5f;
    float delayBetweenCards = 0.2f;
    float openStayTime = 1.0f;
    float swapDuration = 0.8f;
    float swapDelay = 0.1f;
    engine::Ease openEase = engine::Ease::OutBack;
    engine::Ease closeEase = engine::Ease::InBack;
    engine::Ease swapEase = engine::Ease::InOutCubic;
    engine::Sequence animationSequence;
    engine::Sequence swapSequence;

    /// Stops what runs and plays the reveal from the start.
    void PlayCoverAnimation();
    /// Stops both sequences and puts every cover and card back where it rests.
    void ResetAll();
    void OnCardClicked(engine::ui::Button* button);

  protected:
    void OnStart() override;
    void OnDisable() override { KillSequences(); }
    void OnDestroy() override;

  private:
    void CollectCards();
    void PlaySwap(const std::vector<glm::vec2>& targets);
    std::vector<glm::vec2> ShuffledPositions();
    void SetButtonsClickable(bool clickable);
    void KillSequences();
};
