#pragma once

namespace VeskStudio::Frame::_03_System::_03_Stat {

class CharacterStat;

/// Anything that derives values from a character's statistics (a health bar, a weapon).
class ICharacterStatDependency {
  public:
    virtual ~ICharacterStatDependency() = default;
    virtual void UpdateStats(CharacterStat& characterStat) = 0;
};

}  // namespace VeskStudio::Frame::_03_System::_03_Stat
