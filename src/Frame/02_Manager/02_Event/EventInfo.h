#pragma once
// The listener record for one payload signature: a multicast list of callbacks.

#include "Frame/02_Manager/02_Event/IEventAction.h"
#include "engine/core/Delegate.h"

namespace VeskStudio::Frame::_02_Manager {

template <class... Args>
class EventInfo final : public IEventAction {
  public:
    explicit EventInfo(engine::Delegate<void(Args...)> first)
        : IEventAction(engine::KeyOf<EventInfo>()) {
        action.Add(std::move(first));
    }
    engine::MulticastList<Args...> action;
};

}  // namespace VeskStudio::Frame::_02_Manager
