#pragma once
// OrderbyUpdateTimeComparer: the slot saved last comes first.

#include "Frame/03_System/01_Save/SaveSlot.h"

#include <memory>

namespace VeskStudio::Frame::_03_System::_01_Save {

class OrderbyUpdateTimeComparer {
  public:
    /// -1 when x was saved later than y, else 1: it never answers "equal", so slots saved
    /// at the same instant come in no defined order.
    int Compare(const SaveSlot& x, const SaveSlot& y) const {
        return x.lastSaveTime > y.lastSaveTime ? -1 : 1;
    }

    /// As a sort predicate: strict, so that equal times are simply not ordered.
    bool operator()(const std::shared_ptr<SaveSlot>& x, const std::shared_ptr<SaveSlot>& y) const {
        return Compare(*x, *y) < 0;
    }
};

}  // namespace VeskStudio::Frame::_03_System::_01_Save
