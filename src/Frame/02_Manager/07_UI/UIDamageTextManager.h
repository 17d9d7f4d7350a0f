#pragma once
// UIDamageTextManager: a floating number for every "OnEnemyDamageTake", scattered a little
// around the hit.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "Frame/02_Manager/07_UI/DamageArgs.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace VeskStudio::Frame::_02_Manager {

class UIDamageTextManager : public engine::Behaviour {
  public:
    const engine::Prefab* damageTextPrefab = nullptr;
    glm::vec2 spawnRange{0.0f};  ///< least and most scatter distance
    glm::vec3 offset{0.0f};

    void OnEnemyDamageTake(DamageArgs args);
    /// The damage as a player reads it: 10 -> "10", 12.5 -> "12.5".
    static std::string DamageText(float damage);

  protected:
    void OnStart() override;
    void OnDestroy() override { subscriptions_.RemoveAll(); }

  private:
    EventSubscriptions subscriptions_;
};

}  // namespace VeskStudio::Frame::_02_Manager
