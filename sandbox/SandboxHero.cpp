#include "sandbox/SandboxHero.h"

#include "sandbox/SandboxEnemy.h"
#include "sandbox/SandboxHeroStates.h"

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>

namespace sandbox {

using VeskStudio::Frame::_01_Base::StateMachine;
using VeskStudio::Frame::_02_Manager::PoolManager;

void SandboxHero::OnStart() {
    machine_ = PoolManager::Instance ? PoolManager::Instance->GetObject<StateMachine>()
                                     : std::make_unique<StateMachine>();
    machine_->Init(this);
    machine_->ChangeState<HeroIdleState>(kIdle);
}

void SandboxHero::OnDestroy() {
    // The machine is handed over to StateMachine::Destroy, as it may have come from the pool.
    if (machine_) StateMachine::Destroy(std::move(machine_));
}

void SandboxHero::OnUpdate() {
    // The rage buff's layers are a quarter more attack each.
    const auto* buff = buffs && rage ? buffs->GetBuff(rage) : nullptr;
    const int32_t layers = buff ? buff->layer() : 0;
    // rageLayers_ starts at -1, so the first pass writes the multiplier even with no buff. After
    // that it is written on a change: two layers give 0.5, an expired buff 0.
    if (layers != rageLayers_ && stat) {
        rageLayers_ = layers;
        stat->Attack.SetMiltiplieValue(0.25f * static_cast<float>(layers));
    }
}

glm::vec2 SandboxHero::Steering() const {
    const auto* stick = joystick.Get();
    if (!stick || !stick->canControl || !stick->JoystickOutline) return glm::vec2(0.0f);
    const float reach = stick->JoystickOutline->rect().width() * 0.5f;
    // Half the outline's width is full strength: for a width of 300, a move of 75 gives 0.5.
    return reach > 0.0f ? glm::vec2(stick->GetMove()) / reach : glm::vec2(0.0f);
}

SandboxEnemy* SandboxHero::NearestInRange() const {
    const engine::GameObject* parent = enemies.Get();
    if (!parent || !stat) return nullptr;
    SandboxEnemy* best = nullptr;
    float bestDistance = stat->AttackRange.TotalValue();
    for (const auto& child : parent->children()) {
        auto* enemy = child->GetComponent<SandboxEnemy>();
        if (!enemy || enemy->Defeated() || !child->activeSelf()) continue;
        const float d = glm::distance(child->transform()->position(), transform()->position());
        // The limit starts at the attack range and shrinks with each find. An enemy exactly at the
        // range counts, and of two equally near the later child wins.
        if (d <= bestDistance) {
            best = enemy;
            bestDistance = d;
        }
    }
    return best;
}

void SandboxHero::Hit(SandboxEnemy& enemy, float ratio, bool guaranteedCrit) {
    if (stat) enemy.TakeHit(*stat, ratio, guaranteedCrit);
}

void SandboxHero::CastSword() {
    if (engine::GameObject* parent = enemies.Get()) {
        // Collected first because a hit can end in the enemy's destruction, which must not disturb
        // the walk over the children. The Refs are tested again before each hit.
        std::vector<engine::Ref<SandboxEnemy>> inReach;
        for (const auto& child : parent->children())
            if (auto* enemy = child->GetComponent<SandboxEnemy>();
                enemy && !enemy->Defeated() &&
                glm::distance(child->transform()->position(), transform()->position()) <= 4.0f)
                inReach.emplace_back(enemy);
        for (const auto& enemy : inReach)
            if (enemy) Hit(*enemy, 2.0f, true);
    }
    // Added after the hits, even if none landed, so this cast gains nothing from its own layer.
    if (buffs && rage && stat) buffs->AddBuff(rage, stat.Get(), 1);
}

}  // namespace sandbox
