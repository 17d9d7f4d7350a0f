#pragma once
// Keeps its object spinning about its own axes while turned on.

#include "engine/scene/Behaviour.h"

#include <glm/vec3.hpp>

namespace VeskStudio::Tools::_02_SimpleUtils {

class SimpleRotate : public engine::Behaviour {
  public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float rotateSpeed = 30.0f;
    bool needRandom = false;
    bool isRotate = false;
    glm::vec3 rotateDir{0.0f};

    void StartRotate() { isRotate = true; }
    void StopRotate() { isRotate = false; }

  protected:
    void OnStart() override;
    void OnEnable() override;
    void OnUpdate() override;
};

}  // namespace VeskStudio::Tools::_02_SimpleUtils
