/*
 * Counts the cooldown down to zero each frame and refuses use until then.
 */
#include "Frame/03_System/04_Skill/Skill.h"

#include "engine/time/Time.h"

#include <algorithm>

namespace VeskStudio::Frame::_03_System::_04_Skill {

void Skill::OnStart() {
    cooldownTimer = cooldown;
}

void Skill::OnUpdate() {
    cooldownTimer = std::max(0.0f, cooldownTimer - engine::Time::deltaTime());
}

bool Skill::TryUseSkill(_01_Base::Character* owner) {
    if (!IsReady()) return false;
    // Restarted before the hook, so OnSkillUsed already sees the new cooldown.
    cooldownTimer = cooldown;
    OnSkillUsed(owner);
    return true;
}

}  // namespace VeskStudio::Frame::_03_System::_04_Skill
