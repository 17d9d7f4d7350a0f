#pragma once
// Object: the base of everything the engine can destroy, and Ref<T>: the one way to
// hold on to an object you do not own.
//
// Every live Object has a slot in a process-wide table. A Ref is {slot, generation};
// destroying the object bumps the slot's generation, so every Ref to it reads null
// from then on, even if a new object later takes the same memory or the same slot.

#include <cassert>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace engine {

class Object;

struct ObjectHandle {
    uint32_t index = 0;  ///< 0 is never a live slot
    uint32_t generation = 0;
    friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

namespace detail {
struct ObjectSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
}  // namespace detail

/// The table behind Ref. Resolving a handle is two loads and a compare.
class ObjectTable {
  public:
    static ObjectHandle Register(Object* object);
    static void Unregister(ObjectHandle handle);

    static Object* Resolve(ObjectHandle h) {
        if (h.index >= slots_.size()) return nullptr;
        const detail::ObjectSlot& s = slots_[h.index];
        return s.generation == h.generation ? s.object : nullptr;
    }
    /// Live objects, for leak checks in tests.
    static size_t LiveCount() { return live_; }

  private:
    static inline std::vector<detail::ObjectSlot> slots_{detail::ObjectSlot{}};
    static inline std::vector<uint32_t> free_;
    static inline size_t live_ = 0;
};

class Object {
  public:
    Object();
    explicit Object(std::string objectName);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// Unique and increasing over the run: the object identity number.
    uint32_t Id() const { return id_; }
    ObjectHandle Handle() const { return handle_; }

    std::string name;

  private:
    uint32_t id_;
    ObjectHandle handle_;
};

/// A non-owning handle that answers null once its object is destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object)
        : handle_(object ? static_cast<const Object*>(object)->Handle() : ObjectHandle{}) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The object, or nullptr once it has been destroyed.
    T* Get() const { return static_cast<T*>(ObjectTable::Resolve(handle_)); }
    T* operator->() const {
        T* p = Get();
        assert(p && "Ref is null: the object was destroyed; check the Ref before use");
        return p;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }

    /// The same object seen as a U, or null when it is not a U (or is gone).
    template <class U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

    ObjectHandle Handle() const { return handle_; }
    void Reset() { handle_ = {}; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

  private:
    ObjectHandle handle_;
};

}  // namespace engine
