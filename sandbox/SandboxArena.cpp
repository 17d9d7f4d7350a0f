#include "sandbox/SandboxArena.h"

#include "sandbox/SandboxEnemy.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <cmath>

namespace sandbox {

using namespace VeskStudio::Frame;
using _02_Manager::EventManager;
using _02_Manager::UIManager;
using _02_Manager::WaveTiming;

void SandboxArena::OnStart() {
    if (EventManager* bus = EventManager::Instance.Get()) {
        subscriptions_.Add(*bus, _01_Base::GameConst::OnObjSpawn_WaveManager,
                           engine::Bind(this, &SandboxArena::OnSpawn));
        subscriptions_.Add(*bus, _01_Base::GameConst::OnWaveTimginUpdate_WaveManager,
                           engine::Bind(this, &SandboxArena::OnTiming));
        subscriptions_.Add(*bus, _01_Base::GameConst::OnAllWaveComplete_WaveManager,
                           engine::Bind(this, &SandboxArena::OnAllWavesComplete));
    }
    if (skillBtn) skillBtn->onClick.Add(engine::Bind(this, &SandboxArena::OnSkillClicked));
}

void SandboxArena::OnDestroy() {
    subscriptions_.RemoveAll();
}

void SandboxArena::OnSpawn(const engine::Prefab* prefab) {
    if (!prefab || !enemies || !hero) return;
    // On a ring around the arena's middle, inside the walls.
    const float angle = engine::Engine::Current().random().Range(0.0f, 6.2831853f);
    // An ellipse 4.5 wide and 6.5 high from the middle: angle 0 gives (4.5, 0), a quarter turn (0,
    // 6.5). The hero's own limits are 5 and 7.
    const glm::vec3 at(std::cos(angle) * 4.5f, std::sin(angle) * 6.5f, 0.0f);
    engine::GameObject* go = engine::Instantiate(*prefab, enemies->transform());
    go->transform()->SetPosition(at);
    if (auto* enemy = go->GetComponent<SandboxEnemy>()) {
        enemy->hero = hero->gameObject();
        // The callback is stored in the enemy, so it holds a Ref to the arena and tests it before
        // use instead of keeping a bare this.
        engine::Ref<SandboxArena> self(this);
        enemy->onDefeated = [self](SandboxEnemy& fallen) {
            if (self) self->OnDefeated(fallen);
        };
    }
    ++spawned;
}

void SandboxArena::OnDefeated(SandboxEnemy& enemy) {
    ++coins;
    if (enemy.healthBar) enemy.healthBar->HideHealthBar();  // back under its owner, to go with it
    if (engine::Camera* camera = engine::Camera::Main())
        ShowCoins(glm::vec2(camera->WorldToScreenPoint(enemy.transform()->position())));
    // Destroyed last, since the bar and the screen position above are both read from this enemy.
    engine::Destroy(enemy.gameObject());
}

void SandboxArena::ShowCoins(glm::vec2 from) {
    UIManager* ui = UIManager::Instance.Get();
    if (!ui || !coinCounter) return;
    ui->ShowCollectiveItem(coinCounter.Get());
    // They rise where the enemy fell, not in the canvas's corner.
    for (const auto& image : ui->itemList)
        if (image) image->transform()->SetPosition(glm::vec3(from, 0.0f));
}

void SandboxArena::OnTiming(WaveTiming timing) {
    if (!waveText || allWavesDone) return;
    waveText->SetText(timing.CurrentWave == 0
                          ? "准备…"
                          : fmt::format("第 {}/{} 波  剩余 {} 秒", timing.CurrentWave,
                                        timing.TotalWaves, timing.RemainingSeconds));
}

void SandboxArena::OnAllWavesComplete() {
    allWavesDone = true;
    if (waveText) waveText->SetText("全部波次完成");
    if (doneText) doneText->gameObject()->SetActive(true);
}

void SandboxArena::OnSkillClicked() {
    if (!sword || !hero) return;
    // The refusal text doubles as state: OnUpdate leaves it standing until the sword is ready.
    if (!sword->TryUseSkill(hero.Get()) && skillText) skillText->SetText("冷却中");
}

void SandboxArena::OnUpdate() {
    if (coinText) coinText->SetText(fmt::format("{}", coins));
    if (sword && skillText && skillText->text() != "冷却中")
        skillText->SetText(sword->IsReady() ? "剑气" : fmt::format("{:.1f}", sword->cooldownTimer));
    else if (sword && skillText && sword->IsReady())
        skillText->SetText("剑气");
    if (!buffText || !hero || !hero->buffs || !hero->rage) return;
    const auto* rage = hero->buffs->GetBuff(hero->rage);
    buffText->SetText(rage ? fmt::format("狂怒 ×{}  {:.1f} 秒", rage->layer(), rage->destroyTimer())
                           : "");
}

}  // namespace sandbox
