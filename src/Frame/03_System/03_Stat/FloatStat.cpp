/*
 * Each setter stores its layer before notifying, so dependents read the new total.
 */
#include "Frame/03_System/03_Stat/FloatStat.h"

#include "Frame/03_System/03_Stat/CharacterStat.h"

namespace VeskStudio::Frame::_03_System::_03_Stat {

void FloatStat::SetBaseValue(float value) {
    baseValue = value;
    Notify();
}

void FloatStat::SetFixedValue(float value) {
    fixedValue = value;
    Notify();
}

void FloatStat::SetMiltiplieValue(float value) {
    miltiplierValue = value;
    Notify();
}

// With no owner nobody is told; writing the public fields directly skips this too.
void FloatStat::Notify() {
    if (characterStat) characterStat->UpdateStats();
}

}  // namespace VeskStudio::Frame::_03_System::_03_Stat
