/*
 * Keeps the throw outside the templates, so every payload signature shares this one message and
 * exception type.
 */
#include "Frame/02_Manager/02_Event/EventManager.h"

namespace VeskStudio::Frame::_02_Manager {

void EventManager::ThrowMismatch(const std::string& name) {
    throw EventSignatureMismatch("VeskFramework: event \"" + name +
                                 "\" is bound to another payload signature");
}

}  // namespace VeskStudio::Frame::_02_Manager
