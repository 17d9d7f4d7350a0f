#pragma once
// Ball: one bead on the board. Two touching beads of one kind merge; of a touching pair
// only the bead with the lower identity number reports, so a pair merges once.

#include "Scripts/BallType.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

#include <glm/vec3.hpp>

namespace engine {
class CapsuleCollider;
class Rigidbody;
class Sprite;
}  // namespace engine

class Ball final : public engine::Behaviour {
  public:
    BallType ballType = BallType::None;
    engine::Sprite* ballSprite = nullptr;
    float InitialSpawnRate = 0.0f;
    float extraGravity = 25.0f;
    float collisionCheckInterval = 0.1f;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::CapsuleCollider> col;
    bool hasCollided = false;
    bool canBeMerged = false;
    float lastCollisionCheckTime = 0.0f;

    /// Places the bead at (x, y, 0): every bead lives in the plane z = 0.
    void MoveTo(const glm::vec3& position);
    /// Releases the bead into play: dynamic, collider on, falling at extraGravity.
    void EnablePhysics();

    BallType GetBallType() const { return ballType; }
    bool HasCollided() const { return hasCollided; }
    bool CanBeMerged() const { return canBeMerged; }
    bool IsUnderAcc003Effect() const { return isUnderAcc003Effect_; }
    void SetIsUnderAcc003Effect(bool value) { isUnderAcc003Effect_ = value; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnContactEnter(const engine::Contact& contact) override;
    void OnContactStay(const engine::Contact& contact) override;
    /// Between two checks (collisionCheckInterval) a continuing contact is not looked at.
    bool WantsContactStay(bool settling) const override;

  private:
    void DealWithCollision(const engine::Contact& contact);

    bool isUnderAcc003Effect_ = false;
};
