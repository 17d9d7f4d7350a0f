#pragma once

#include "engine/core/TypeKey.h"

namespace VeskStudio::Frame::_02_Manager {

/// The common base of the bus's listener records; `signature` names the record's payload
/// types, so a trigger checks it with one compare.
class IEventAction {
  public:
    explicit IEventAction(engine::TypeKey signatureKey) : signature(signatureKey) {}
    virtual ~IEventAction() = default;
    const engine::TypeKey signature;
};

}  // namespace VeskStudio::Frame::_02_Manager
