#pragma once

#include "Frame/01_Base/03_GameConfig/ConfigBase.h"
#include "Scripts/So/DiyBallObject.h"

#include <cstdint>
#include <map>

/// The workshop's and shop's beads by id (0 ... count - 1; not bead kinds).
class DiyBallConfigSo : public VeskStudio::Frame::_01_Base::ConfigBase {
  public:
    /// The bead under `id`, or null.
    const DiyBallObject* GetBallObject(int32_t id) const {
        auto it = DiyBallObjects.find(id);
        return it == DiyBallObjects.end() ? nullptr : &it->second;
    }

    std::map<int32_t, DiyBallObject> DiyBallObjects;
};
