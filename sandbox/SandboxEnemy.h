#pragma once
// SandboxEnemy: walks toward the hero; each hit lowers its health bar and shows a number;
// at no health it is defeated and the arena pays a coin.

#include "Frame/02_Manager/07_UI/UIHealthBar.h"
#include "Frame/03_System/03_Stat/CharacterStat.h"
#include "engine/scene/Behaviour.h"

#include <functional>

namespace sandbox {

class SandboxEnemy : public engine::Behaviour {
  public:
    engine::Ref<VeskStudio::Frame::_03_System::_03_Stat::CharacterStat> stat;
    engine::Ref<VeskStudio::Frame::_02_Manager::UIHealthBar> healthBar;
    engine::Ref<engine::GameObject> hero;
    float speed = 1.2f;
    /// Told once, when the enemy falls.
    std::function<void(SandboxEnemy&)> onDefeated;

    void TakeHit(const VeskStudio::Frame::_03_System::_03_Stat::CharacterStat& attacker,
                 float ratio, bool guaranteedCrit);
    bool Defeated() const { return defeated_; }

  protected:
    void OnUpdate() override;

  private:
    bool defeated_ = false;
};

}  // namespace sandbox
