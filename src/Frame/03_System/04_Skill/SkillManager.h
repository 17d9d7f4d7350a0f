#pragma once
// SkillManager: where a scene's shared skills are found.

#include "Frame/01_Base/01_SingleTon/SingletonMono.h"
#include "Frame/03_System/04_Skill/Skill.h"

namespace VeskStudio::Frame::_03_System::_04_Skill {

class SkillManager : public _01_Base::SingletonMono<SkillManager> {
  public:
    engine::Ref<Skill> GoldenSword;
};

}  // namespace VeskStudio::Frame::_03_System::_04_Skill
