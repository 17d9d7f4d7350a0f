#include "Frame/03_System/05_Buff/BuffController.h"

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "engine/time/Time.h"

namespace VeskStudio::Frame::_03_System::_05_Buff {

namespace {
using Frame::_02_Manager::PoolManager;
}

Buff* BuffController::AddBuff(const BuffConfig* buffConfig, _03_Stat::CharacterStat* sourceStat,
                              int32_t layer) {
    if (!buffConfig) return nullptr;
    if (auto it = buffDic.find(buffConfig); it != buffDic.end()) {
        it->second->AddLayers(layer);
        return it->second.get();
    }
    std::unique_ptr<Buff> buff =
        PoolManager::Instance ? PoolManager::Instance->GetObject<Buff>() : std::make_unique<Buff>();
    engine::Ref<BuffController> self(this);
    auto route = [self](void (BuffController::*handler)(Buff&)) {
        return [self, handler](Buff& b) {
            if (BuffController* controller = self.Get()) (controller->*handler)(b);
        };
    };
    buff->Setup(buffConfig, sourceStat, route(&BuffController::OnBuffStart),
                route(&BuffController::OnBuffPeriodic), route(&BuffController::OnBuffEnd));
    Buff* raw = buff.get();
    buffDic.emplace(buffConfig, std::move(buff));
    raw->Start(layer);
    return raw;
}

Buff* BuffController::GetBuff(const BuffConfig* buffConfig) const {
    auto it = buffDic.find(buffConfig);
    return it == buffDic.end() ? nullptr : it->second.get();
}

void BuffController::OnUpdate() {
    const float dt = engine::Time::deltaTime();
    destroyBuffs.clear();
    for (auto& [config, buff] : buffDic)
        if (buff->Tick(dt)) destroyBuffs.push_back(config);
    // Erased in a second pass, since erasing inside the range-for above would invalidate its
    // iterator.
    for (const BuffConfig* config : destroyBuffs) {
        auto it = buffDic.find(config);
        if (it == buffDic.end()) continue;
        std::unique_ptr<Buff> buff = std::move(it->second);
        buffDic.erase(it);
        Release(std::move(buff));
    }
    destroyBuffs.clear();
}

void BuffController::CleanBuffs() {
    // Moved to a local map first, so buffDic is already empty while the buffs are released.
    auto buffs = std::move(buffDic);
    buffDic.clear();
    for (auto& [config, buff] : buffs) Release(std::move(buff));
}

void BuffController::Release(std::unique_ptr<Buff> buff) {
    buff->Clear();
    // With no pool, the unique_ptr frees the buff on return.
    if (PoolManager* pool = PoolManager::Instance.Get()) pool->PushObject(std::move(buff));
}

void BuffController::OnBuffStart(Buff& buff) {
    ResolveEffect(buff, buff.config()->startEffect.get());
}
void BuffController::OnBuffPeriodic(Buff& buff) {
    ResolveEffect(buff, buff.config()->periodicEffect.get());
}
void BuffController::OnBuffEnd(Buff& buff) {
    ResolveEffect(buff, buff.config()->endEffect.get());
}

void BuffController::ResolveEffect(Buff& buff, const BuffEffectDataBase* effect) {
    if (effect && buff.config() && buffEffectResolver) buffEffectResolver->Resolve(buff, *effect);
}

}  // namespace VeskStudio::Frame::_03_System::_05_Buff
