#pragma once
// EventSubscriptions: a behaviour's bus subscriptions, listed once. Each Add subscribes and
// remembers the bus, the event name and the delegate; RemoveAll takes every one of them off
// again (from a bus that still exists), so subscribing and unsubscribing cannot drift apart.
//
//   subscriptions_.Add(bus, ProjectConst::OnGameOver, engine::Bind(this, &X::OnGameOver));
//   ...
//   subscriptions_.RemoveAll();

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace VeskStudio::Frame::_02_Manager {

class EventSubscriptions {
  public:
    /// Subscribes `action` to `eventName` on `bus`; a subscription the bus refuses (another
    /// signature under that name) throws and is not remembered.
    template <class... Args>
    void Add(EventManager& bus, const std::string& eventName,
             engine::Delegate<void(Args...)> action) {
        bus.AddListener<Args...>(eventName, action);
        engine::Ref<EventManager> busRef(&bus);
        removers_.push_back([busRef, eventName, action = std::move(action)] {
            if (EventManager* live = busRef.Get()) live->RemoveListener<Args...>(eventName, action);
        });
    }

    /// Removes every remembered subscription, in the order they were made.
    void RemoveAll() {
        std::vector<std::function<void()>> removers = std::move(removers_);
        removers_.clear();
        for (auto& remove : removers) remove();
    }

    bool Empty() const { return removers_.empty(); }

  private:
    std::vector<std::function<void()>> removers_;
};

}  // namespace VeskStudio::Frame::_02_Manager
