#pragma once
// SandboxHero: the player's character. A state machine runs it: idle, moving while the
// joystick is held, attacking the nearest enemy in range at its attack speed. Its hits go
// through its statistics and the damage calculator; its rage buff raises its attack by a
// quarter per layer.

#include "Frame/01_Base/04_FSM/StateMachine.h"
#include "Frame/01_Base/Character.h"
#include "Frame/02_Manager/07_UI/UIMobileJoystick.h"
#include "Frame/03_System/03_Stat/CharacterStat.h"
#include "Frame/03_System/05_Buff/BuffController.h"

#include <memory>

namespace sandbox {

class SandboxEnemy;

class SandboxHero : public VeskStudio::Frame::_01_Base::Character,
                    public VeskStudio::Frame::_01_Base::IStateMachineOwner {
  public:
    static constexpr int32_t kIdle = 0, kMove = 1, kAttack = 2;

    engine::Ref<VeskStudio::Frame::_02_Manager::UIMobileJoystick> joystick;
    engine::Ref<VeskStudio::Frame::_03_System::_03_Stat::CharacterStat> stat;
    engine::Ref<VeskStudio::Frame::_03_System::_05_Buff::BuffController> buffs;
    const VeskStudio::Frame::_03_System::_05_Buff::BuffConfig* rage = nullptr;
    engine::Ref<engine::GameObject> enemies;  ///< the parent of every live enemy
    float moveSpeed = 6.0f;                   ///< world units a second at full stick
    float attackTimer = 0.0f;

    int32_t State() const { return machine_ ? machine_->CurrStatType : -1; }
    /// The stick's direction and strength (0..1) on the ground plane.
    glm::vec2 Steering() const;
    SandboxEnemy* NearestInRange() const;
    /// One hit on `enemy`; `ratio` scales the attack.
    void Hit(SandboxEnemy& enemy, float ratio, bool guaranteedCrit);
    /// The sword: a critical hit on every enemy within reach, and a layer of rage.
    void CastSword();

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    std::unique_ptr<VeskStudio::Frame::_01_Base::StateMachine> machine_;
    int32_t rageLayers_ = -1;
};

}  // namespace sandbox
