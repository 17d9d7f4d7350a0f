#pragma once

namespace VeskStudio::Frame::_01_Base {

/// Whatever owns a state machine (a character, a door, a boss).
class IStateMachineOwner {
  public:
    virtual ~IStateMachineOwner() = default;
};

}  // namespace VeskStudio::Frame::_01_Base
