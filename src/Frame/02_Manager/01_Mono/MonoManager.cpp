/*
 * Empties all three listener lists at once, whoever registered the entries, state machines
 * included.
 */
#include "Frame/02_Manager/01_Mono/MonoManager.h"

namespace VeskStudio::Frame::_02_Manager {

void MonoManager::RemoveAllUpdateListener() {
    updateEvent.Clear();
    lateUpdateEvent.Clear();
    fixedUpdateEvent.Clear();
}

}  // namespace VeskStudio::Frame::_02_Manager
