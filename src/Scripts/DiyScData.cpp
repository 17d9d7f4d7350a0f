/*
 * Both transitions write all three flags, so exactly one stays true.
 */
#include "Scripts/DiyScData.h"

void DiyScData::StartMaking() {
    isUnderWork = false;
    isMaking = true;
    isFinished = false;
}

void DiyScData::CompleteMaking() {
    isUnderWork = false;
    isMaking = false;
    isFinished = true;
}
