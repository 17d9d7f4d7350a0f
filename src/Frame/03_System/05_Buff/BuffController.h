#pragma once
// BuffController: the buffs on one character, at most one per configuration. Adding a
// buff that is already on adds layers and renews its duration; every frame each buff
// runs its periodic effect when due and ends when its time is up. The effects go to the
// resolver set in the scene.

#include "Frame/03_System/05_Buff/Buff.h"
#include "Frame/03_System/05_Buff/BuffConfig.h"
#include "Frame/03_System/05_Buff/BuffEffectResolverBase.h"
#include "engine/scene/Behaviour.h"

#include <map>
#include <memory>
#include <vector>

namespace VeskStudio::Frame::_03_System::_05_Buff {

class BuffController : public engine::Behaviour {
  public:
    std::map<const BuffConfig*, std::unique_ptr<Buff>> buffDic;
    std::vector<const BuffConfig*> destroyBuffs;
    engine::Ref<BuffEffectResolverBase> buffEffectResolver;

    Buff* AddBuff(const BuffConfig* buffConfig, _03_Stat::CharacterStat* sourceStat, int32_t layer);
    Buff* GetBuff(const BuffConfig* buffConfig) const;
    /// Lets every buff go without its end effect.
    void CleanBuffs();

  protected:
    void OnUpdate() override;
    void OnDestroy() override { CleanBuffs(); }

  private:
    void OnBuffStart(Buff& buff);
    void OnBuffPeriodic(Buff& buff);
    void OnBuffEnd(Buff& buff);
    void ResolveEffect(Buff& buff, const BuffEffectDataBase* effect);
    static void Release(std::unique_ptr<Buff> buff);
};

}  // namespace VeskStudio::Frame::_03_System::_05_Buff
