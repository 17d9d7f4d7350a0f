#pragma once
// SandboxArena: the sandbox's rules and its screen. It puts the enemies the wave manager
// announces on the arena's edge, pays a coin (flying to the counter) for each one that
// falls, casts the sword from its button, and keeps the labels: wave and seconds left,
// coins, the sword's cooldown, the rage buff's layers.

#include "sandbox/SandboxHero.h"
#include "sandbox/SandboxSkills.h"

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "Frame/02_Manager/13_Wave/WaveTiming.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace sandbox {

class SandboxEnemy;

class SandboxArena : public engine::Behaviour {
  public:
    engine::Ref<SandboxHero> hero;
    engine::Ref<SandboxSwordSkill> sword;
    engine::Ref<engine::GameObject> enemies;
    engine::Ref<engine::GameObject> coinCounter;
    engine::Ref<engine::ui::Button> skillBtn;
    engine::Ref<engine::ui::Text> waveText, coinText, skillText, buffText, doneText;
    int32_t coins = 0;
    int32_t spawned = 0;
    bool allWavesDone = false;

    void OnSkillClicked();

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    void OnSpawn(const engine::Prefab* prefab);
    void OnTiming(VeskStudio::Frame::_02_Manager::WaveTiming timing);
    void OnAllWavesComplete();
    void OnDefeated(SandboxEnemy& enemy);
    void ShowCoins(glm::vec2 from);

    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};

}  // namespace sandbox
