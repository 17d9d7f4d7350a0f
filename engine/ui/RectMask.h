#pragma once
// RectMask: clips everything under it to its rectangle, in drawing and in hit tests
// (what lies outside a scroll view's viewport can be neither seen nor tapped).

#include "engine/scene/Behaviour.h"

namespace engine::ui {

class RectMask final : public Behaviour {};

}  // namespace engine::ui
