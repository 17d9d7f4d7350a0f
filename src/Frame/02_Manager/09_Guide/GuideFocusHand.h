#pragma once
// GuideFocusHand: marks a step's pointing-hand picture; the step's layout moves it.

#include "engine/scene/Behaviour.h"

namespace VeskStudio::Frame::_02_Manager {

class GuideFocusHand : public engine::Behaviour {};

}  // namespace VeskStudio::Frame::_02_Manager
