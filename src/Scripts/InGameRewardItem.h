#pragma once
// InGameRewardItem: a glowing item that flies along a curve from a merge to the score
// board and adds its points when it arrives.

#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class TrailRenderer;
}  // namespace engine

class InGameRewardItem final : public engine::Behaviour {
  public:
    int32_t scoreToAdd = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    float controlPointOffset = 4.0f;
    float moveSpeed = 20.0f;  ///< curve segments per second

    /// Flies to the object tagged "ScoreBoard" carrying `points`; nothing for 0 points.
    void SetUpInGameRewardItem(int32_t points);
    /// Flies to the object tagged `targetUITag` carrying the current scoreToAdd.
    void SetUpInGameRewardItem(const std::string& targetUITag);

    static constexpr int kCurvePoints = 15;

  protected:
    void OnEnable() override;

  private:
    void FlyTo(const std::string& tag);
    void SetVisible(bool visible);
    engine::Routine MoveAlongBezier(std::vector<glm::vec3> points, bool isNeedAddScore);
};
