#pragma once
// SimpleMove: glides its object to a point in MoveDuration seconds, then parks it in its pool.

#include "engine/scene/Behaviour.h"

#include <glm/vec3.hpp>

namespace VeskStudio::Tools::_02_SimpleUtils {

class SimpleMove : public engine::Behaviour {
  public:
    float MoveDuration = 1.0f;

    void Move(const glm::vec3& targetpos);
};

}  // namespace VeskStudio::Tools::_02_SimpleUtils
