#pragma once
// The payload of "OnEnemyDamageTake": one hit on an enemy.

#include <glm/vec3.hpp>

namespace VeskStudio::Frame::_02_Manager {

struct DamageArgs {
    float damage = 0.0f;
    glm::vec3 position{0.0f};  ///< world position of the hit
    bool isCriticalHit = false;
    bool isPoisonHit = false;
    bool isFireHit = false;
};

}  // namespace VeskStudio::Frame::_02_Manager
