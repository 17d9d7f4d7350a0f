#include "sandbox/SandboxHeroStates.h"

#include "sandbox/SandboxEnemy.h"
#include "sandbox/SandboxHero.h"

#include "engine/time/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace sandbox {

using VeskStudio::Frame::_01_Base::StateMachine;

namespace {
bool Steered(const SandboxHero& hero) {
    return glm::length(hero.Steering()) > 0.05f;
}
}  // namespace

void HeroState::Init(VeskStudio::Frame::_01_Base::IStateMachineOwner* owner, int32_t stateType,
                     StateMachine* machine) {
    StateBase::Init(owner, stateType, machine);
    // The owner must be a SandboxHero, since the updates use hero without a test.
    hero = dynamic_cast<SandboxHero*>(owner);
}

void HeroIdleState::Update() {
    if (Steered(*hero))
        stateMachine->ChangeState<HeroMoveState>(SandboxHero::kMove);
    else if (hero->NearestInRange())
        stateMachine->ChangeState<HeroAttackState>(SandboxHero::kAttack);
}

void HeroMoveState::Update() {
    const glm::vec2 steer = hero->Steering();
    if (glm::length(steer) <= 0.05f) {
        stateMachine->ChangeState<HeroIdleState>(SandboxHero::kIdle);
        return;
    }
    glm::vec3 p = hero->transform()->position() +
                  glm::vec3(steer, 0.0f) * hero->moveSpeed * engine::Time::deltaTime();
    p.x = std::clamp(p.x, -5.0f, 5.0f);
    p.y = std::clamp(p.y, -7.0f, 7.0f);
    hero->transform()->SetPosition(p);
}

void HeroAttackState::Enter() {
    hero->attackTimer = 0.0f;  // the first blow lands at once
}

void HeroAttackState::Update() {
    if (Steered(*hero)) {
        stateMachine->ChangeState<HeroMoveState>(SandboxHero::kMove);
        return;
    }
    SandboxEnemy* target = hero->NearestInRange();
    if (!target) {
        stateMachine->ChangeState<HeroIdleState>(SandboxHero::kIdle);
        return;
    }
    hero->attackTimer -= engine::Time::deltaTime();
    if (hero->attackTimer > 0.0f) return;
    // An attack speed of 2 means a blow every 0.5 seconds; the floor of 0.1 caps the wait at 10.
    // stat is set here, as NearestInRange finds no target without it.
    hero->attackTimer = 1.0f / std::max(0.1f, hero->stat->AttackSpeed.TotalValue());
    hero->Hit(*target, 1.0f, false);
}

}  // namespace sandbox
