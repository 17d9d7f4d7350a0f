#include "sandbox/SandboxEnemy.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/DamageArgs.h"
#include "Frame/03_System/03_Stat/CharacterStatCaculator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace sandbox {

using namespace VeskStudio::Frame;
using _02_Manager::DamageArgs;
using _03_System::_03_Stat::CharacterStatCaculator;

void SandboxEnemy::OnUpdate() {
    const engine::GameObject* target = hero.Get();
    if (!target || defeated_) return;
    const glm::vec3 to = target->transform()->position() - transform()->position();
    const float d = glm::length(to);
    if (d > 1.1f)
        transform()->Translate(to / d * std::min(speed * engine::Time::deltaTime(), d - 1.1f));
}

void SandboxEnemy::TakeHit(const _03_System::_03_Stat::CharacterStat& attacker, float ratio,
                           bool guaranteedCrit) {
    if (defeated_ || !stat) return;
    int32_t damage = 0;
    const bool critical = CharacterStatCaculator::CalculateDamage(
        attacker, stat->Defence.TotalValue(), ratio, damage, guaranteedCrit);
    stat->CurrentHP = std::max(0.0f, stat->CurrentHP - static_cast<float>(damage));
    DamageArgs args;
    args.damage = static_cast<float>(damage);
    args.position = transform()->position();
    args.isCriticalHit = critical;
    if (auto* bus = _02_Manager::EventManager::Instance.Get())
        bus->EventTrigger<DamageArgs>(_01_Base::GameConst::OnEnemyDamageTake, args);
    const float max = std::max(1.0f, stat->MaxHP.TotalValue());
    if (healthBar) healthBar->ChangeFillValue(stat->CurrentHP / max, stat->CurrentHP);
    if (stat->CurrentHP > 0.0f) return;
    defeated_ = true;
    if (onDefeated) onDefeated(*this);
}

}  // namespace sandbox
