#pragma once
// EventManager: the string-keyed publish/subscribe bus.
//
//   EventManager::Instance->AddListener<int32_t>(ProjectConst::OnGameOver,
//                                                engine::Bind(this,
//                                                &UI_LogicalManager::OnGameOver));
//   EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnGameOver, score);
//
// A name is bound to the payload signature of its first subscription until
// ClearEventListener; using it with another signature throws EventSignatureMismatch and
// changes nothing. A trigger delivers to the listeners as they stood when it began; an
// exception from a listener stops that trigger and reaches the raiser.

#include "Frame/02_Manager/02_Event/EventInfo.h"
#include "Frame/02_Manager/ManagerBase.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace VeskStudio::Frame::_02_Manager {

class EventSignatureMismatch : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class EventManager : public ManagerBase<EventManager> {
  public:
    template <class... Args>
    void AddListener(const std::string& eventName, engine::Delegate<void(Args...)> eventAction) {
        if (auto* info = Find<Args...>(eventName)) {
            info->action.Add(std::move(eventAction));
            return;
        }
        eventDict.emplace(eventName, std::make_unique<EventInfo<Args...>>(std::move(eventAction)));
    }

    template <class... Args>
    void RemoveListener(const std::string& eventName,
                        const engine::Delegate<void(Args...)>& eventAction) {
        if (auto* info = Find<Args...>(eventName)) info->action.Remove(eventAction);
    }

    template <class... Args>
    void RemoveAllListener(const std::string& eventName) {
        if (auto* info = Find<Args...>(eventName)) info->action.Clear();
    }

    /// The payload types are given explicitly: EventTrigger<int32_t>(name, score).
    template <class... Args>
    void EventTrigger(const std::string& eventName, std::type_identity_t<Args>... payload) {
        if (auto* info = Find<Args...>(eventName)) info->action.Invoke(payload...);
    }

    void ClearEventListener() { eventDict.clear(); }

  private:
    /// The record under `name` if it has exactly this signature; null when the name is
    /// unbound; throws when it is bound to another signature.
    template <class... Args>
    EventInfo<Args...>* Find(const std::string& name) {
        auto it = eventDict.find(name);
        if (it == eventDict.end()) return nullptr;
        if (it->second->signature != engine::KeyOf<EventInfo<Args...>>()) ThrowMismatch(name);
        return static_cast<EventInfo<Args...>*>(it->second.get());
    }
    [[noreturn]] static void ThrowMismatch(const std::string& name);

    std::map<std::string, std::unique_ptr<IEventAction>> eventDict;
};

}  // namespace VeskStudio::Frame::_02_Manager
