#pragma once
// Callbacks with identity, and multicast lists of them.
//
// A delegate bound with Bind(receiver, &Class::Member) compares equal to any other
// delegate bound to the same receiver and member, which is what removal relies on:
//   list.Remove(Bind(this, &Panel::OnGameOver));
// A delegate whose receiver is an engine Object that has been destroyed is never called.
// A delegate built from a lambda is equal only to its own copies.

#include "engine/core/Object.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {

template <class Signature>
class Delegate;

template <class... Args>
class Delegate<void(Args...)> {
  public:
    Delegate() = default;

    /// A callable with no identity of its own (only copies of this delegate equal it).
    template <class F>
    requires std::is_invocable_v<F&, Args...> &&
        (!std::is_same_v<std::decay_t<F>, Delegate>)Delegate(F f)
        : call_(std::move(f)), anonymousId_(++NextAnonymousId()) {}

    template <class R, class M>
    static Delegate Bound(R* receiver, M R::*member) {
        Delegate d;
        d.receiverAddress_ = receiver;
        if constexpr (std::is_base_of_v<Object, R>) d.receiverHandle_ = receiver->Handle();
        d.memberType_ = &typeid(M R::*);
        static_assert(sizeof(M R::*) <= sizeof(d.memberBytes_));
        std::memcpy(d.memberBytes_.data(), &member, sizeof(M R::*));
        d.call_ = [receiver, member](Args... args) {
            (receiver->*member)(std::forward<Args>(args)...);
        };
        return d;
    }

    /// False for an empty delegate and for one whose receiver object has been destroyed.
    bool IsCallable() const {
        if (!call_) return false;
        if (receiverHandle_.index != 0 && ObjectTable::Resolve(receiverHandle_) == nullptr)
            return false;
        return true;
    }

    void operator()(Args... args) const {
        if (IsCallable()) call_(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return static_cast<bool>(call_); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.anonymousId_ != 0 || b.anonymousId_ != 0) return a.anonymousId_ == b.anonymousId_;
        if (!a.memberType_ || !b.memberType_) return !a.call_ && !b.call_;
        return a.receiverAddress_ == b.receiverAddress_ && a.receiverHandle_ == b.receiverHandle_ &&
               *a.memberType_ == *b.memberType_ && a.memberBytes_ == b.memberBytes_;
    }

  private:
    static uint64_t& NextAnonymousId() {
        static uint64_t id = 0;
        return id;
    }

    std::function<void(Args...)> call_;
    const void* receiverAddress_ = nullptr;
    ObjectHandle receiverHandle_;
    const std::type_info* memberType_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> memberBytes_{};
    uint64_t anonymousId_ = 0;
};

/// Binds a member function to its receiver: Bind(this, &UI_MainPanel::OnGameOver).
template <class R, class Ret, class C, class... Args>
requires std::is_base_of_v<C, R> && std::is_void_v<Ret> Delegate<void(Args...)> Bind(
    R* receiver, Ret (C::*member)(Args...)) {
    return Delegate<void(Args...)>::template Bound<C, Ret(Args...)>(static_cast<C*>(receiver),
                                                                    member);
}

template <class R, class Ret, class C, class... Args>
requires std::is_base_of_v<C, R> && std::is_void_v<Ret> Delegate<void(Args...)> Bind(
    R* receiver, Ret (C::*member)(Args...) const) {
    return Delegate<void(Args...)>::template Bound<C, Ret(Args...) const>(static_cast<C*>(receiver),
                                                                          member);
}

/// An ordered list of delegates: Add appends, Remove takes out the last equal entry.
/// Copy-on-write: Invoke walks the list as it stood when the call began without copying
/// it, and changes made by callbacks take effect from the next Invoke.
template <class... Args>
class MulticastList {
  public:
    using DelegateType = Delegate<void(Args...)>;

    void Add(DelegateType d) {
        auto next = Copy();
        next->push_back(std::move(d));
        entries_ = std::move(next);
    }

    /// Removes the last entry equal to `d`; nothing happens when there is none.
    bool Remove(const DelegateType& d) {
        if (!entries_) return false;
        const auto& list = *entries_;
        for (size_t i = list.size(); i-- > 0;) {
            if (list[i] == d) {
                auto next = Copy();
                next->erase(next->begin() + static_cast<long>(i));
                entries_ = next->empty() ? nullptr : std::move(next);
                return true;
            }
        }
        return false;
    }

    bool Contains(const DelegateType& d) const {
        return entries_ && std::find(entries_->begin(), entries_->end(), d) != entries_->end();
    }
    void Clear() { entries_.reset(); }
    bool Empty() const { return !entries_; }
    size_t Size() const { return entries_ ? entries_->size() : 0; }

    void Invoke(Args... args) const {
        if (!entries_) return;
        std::shared_ptr<const std::vector<DelegateType>> snapshot = entries_;
        for (const DelegateType& d : *snapshot) d(args...);
    }

  private:
    std::shared_ptr<std::vector<DelegateType>> Copy() const {
        return entries_ ? std::make_shared<std::vector<DelegateType>>(*entries_)
                        : std::make_shared<std::vector<DelegateType>>();
    }

    std::shared_ptr<const std::vector<DelegateType>> entries_;
};

}  // namespace engine
