#include "SimpleRotate.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

#include <glm/gtc/quaternion.hpp>

namespace VeskStudio::Tools::_02_SimpleUtils {
namespace {

// Only the look of spinning decorations depends on it, never the game's outcome.
engine::Random& DirectionRandom() {
    // The fixed seed repeats the same sequence each run; all instances draw from it in turn.
    static engine::Random random(20241224u);
    return random;
}

float Symmetric(float extent) {
    return DirectionRandom().Range(-extent, extent);
}

}  // namespace

void SimpleRotate::OnStart() {
    rotateDir =
        needRandom ? glm::vec3(Symmetric(x), Symmetric(y), Symmetric(z)) : glm::vec3(x, y, z);
}

void SimpleRotate::OnEnable() {
    isRotate = true;
}

void SimpleRotate::OnUpdate() {
    if (!isRotate) return;
    glm::vec3 degrees = rotateDir * rotateSpeed * engine::Time::deltaTime();
    glm::quat turn(glm::radians(degrees));
    engine::Transform& t = *transform();
    // Multiplying on the right turns about the object's own axes.
    t.SetLocalRotation(t.localRotation() * turn);
}

}  // namespace VeskStudio::Tools::_02_SimpleUtils
