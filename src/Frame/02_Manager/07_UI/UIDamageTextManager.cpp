#include "Frame/02_Manager/07_UI/UIDamageTextManager.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/07_UI/UIDamageText.h"
#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace VeskStudio::Frame::_02_Manager {

void UIDamageTextManager::OnStart() {
    if (EventManager* bus = EventManager::Instance.Get())
        subscriptions_.Add(*bus, _01_Base::GameConst::OnEnemyDamageTake,
                           engine::Bind(this, &UIDamageTextManager::OnEnemyDamageTake));
}

std::string UIDamageTextManager::DamageText(float damage) {
    return fmt::format("{}", damage);
}

void UIDamageTextManager::OnEnemyDamageTake(DamageArgs args) {
    if (!damageTextPrefab || !PoolManager::Instance) return;
    engine::Random& random = engine::Engine::Current().random();
    const glm::vec2 point = random.InsideUnitCircle();
    const float distance = random.Range(spawnRange.x, spawnRange.y);
    engine::GameObject* go = PoolManager::Instance->GetGameObject(*damageTextPrefab, nullptr);
    if (!go) return;
    go->transform()->SetPosition({args.position.x + point.x * distance + offset.x,
                                  args.position.y + point.y * distance + offset.y,
                                  args.position.z + offset.z});
    if (auto* number = go->GetComponent<UIDamageText>())
        number->Animate(DamageText(args.damage), args.isCriticalHit, args.isPoisonHit,
                        args.isFireHit);
}

}  // namespace VeskStudio::Frame::_02_Manager
