#pragma once

namespace VeskStudio::Frame::_02_Manager {

/// The common base of the bus's listener records; a record's dynamic type is its signature.
class IEventAction {
public:
    virtual ~IEventAction() = default;
};

}  // namespace VeskStudio::Frame::_02_Manager
