#pragma once
// One plain-object pool: a queue of parked objects of one run-time type, owned while parked.

#include <deque>
#include <memory>
#include <type_traits>
#include <utility>

namespace VeskStudio::Frame::_01_Base {

class ObjectPoolData {
  public:
    /// A parked object. It is owned through the type it was pushed as (so an untaken one is
    /// deleted by that type's destructor) and keeps the address of its complete object: a
    /// base other than the first sits elsewhere, and only the complete object's address is
    /// the address of the run-time type the pool hands it out as.
    class Parked {
      public:
        template <class T>
        explicit Parked(std::unique_ptr<T> obj)
            : whole_(CompleteObject(obj.get())), owner_(new Owner<T>(std::move(obj))) {}

        /// Gives the object up as `Whole`, the run-time type it was parked under.
        template <class Whole>
        std::unique_ptr<Whole> Take() {
            owner_->Release();
            return std::unique_ptr<Whole>(static_cast<Whole*>(whole_));
        }

      private:
        struct OwnerBase {
            virtual ~OwnerBase() = default;
            virtual void Release() = 0;
        };
        template <class T>
        struct Owner final : OwnerBase {
            explicit Owner(std::unique_ptr<T> o) : obj(std::move(o)) {}
            void Release() override { static_cast<void>(obj.release()); }
            std::unique_ptr<T> obj;
        };
        template <class T>
        static void* CompleteObject(T* p) {
            if constexpr (std::is_polymorphic_v<T>)
                return dynamic_cast<void*>(p);
            else
                return p;
        }

        void* whole_;
        std::unique_ptr<OwnerBase> owner_;
    };

    void PushObj(Parked obj) { poolQueue.push_back(std::move(obj)); }
    Parked GetObj() {
        Parked obj = std::move(poolQueue.front());
        poolQueue.pop_front();
        return obj;
    }

    std::deque<Parked> poolQueue;
};

}  // namespace VeskStudio::Frame::_01_Base
