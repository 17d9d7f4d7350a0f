#pragma once
// One plain-object pool: a queue of parked objects of one type, owned while parked.

#include <deque>
#include <memory>

namespace VeskStudio::Frame::_01_Base {

class ObjectPoolData {
  public:
    using Parked = std::unique_ptr<void, void (*)(void*)>;

    void PushObj(Parked obj) { poolQueue.push_back(std::move(obj)); }
    Parked GetObj() {
        Parked obj = std::move(poolQueue.front());
        poolQueue.pop_front();
        return obj;
    }

    std::deque<Parked> poolQueue;
};

}  // namespace VeskStudio::Frame::_01_Base
