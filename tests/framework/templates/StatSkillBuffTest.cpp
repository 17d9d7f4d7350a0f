// Character statistics and the damage calculator, skill cooldowns, timed stacking buffs.
#include "Frame/01_Base/Character.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/03_System/03_Stat/CharacterStat.h"
#include "Frame/03_System/03_Stat/CharacterStatCaculator.h"
#include "Frame/03_System/03_Stat/ICharacterStatDependency.h"
#include "Frame/03_System/04_Skill/Skill.h"
#include "Frame/03_System/05_Buff/BuffController.h"
#include "Frame/03_System/05_Buff/SimpleBuffEffectData.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace VeskStudio::Frame;
using namespace VeskStudio::Frame::_03_System::_03_Stat;
using namespace VeskStudio::Frame::_03_System::_04_Skill;
using namespace VeskStudio::Frame::_03_System::_05_Buff;

namespace {

// Notes the attack total at the moment of each notification, so the vector shows both how many
// changes were passed on and what each led to. The test never registers it with the stat.
struct Watcher : engine::Behaviour, ICharacterStatDependency {
    std::vector<float> attacks;
    void UpdateStats(CharacterStat& stat) override { attacks.push_back(stat.Attack.TotalValue()); }
};

// Keeps the address of each effect in call order. The tests compare these with the addresses held
// by the BuffConfig to tell start, periodic and end effects apart.
struct Counting : BuffEffectResolverBase {
    std::vector<const BuffEffectDataBase*> resolved;
    void Resolve(Buff&, const BuffEffectDataBase& effect) override { resolved.push_back(&effect); }
};

struct StatSkillBuffTest : testing::Test {
    engine::testing::Harness h;
    engine::GameObject* hero = engine::GameObject::Create("Hero");
    CharacterStat* stat = hero->AddComponent<CharacterStat>();

    void SetUp() override {
        engine::GameObject::Create("Root")->AddComponent<_02_Manager::PoolManager>()->Init();
    }
};

TEST_F(StatSkillBuffTest, AStatIsBasePlusFixedPlusScaledBaseAndEveryChangeIsPassedOn) {
    auto* watcher = engine::GameObject::Create("Bar")->AddComponent<Watcher>();
    stat->Attack.Init(10.0f, stat);
    EXPECT_TRUE(watcher->attacks.empty()) << "Init tells nobody";
    stat->Attack.SetFixedValue(5.0f);
    stat->Attack.SetMiltiplieValue(0.5f);
    // Base 10 plus fixed 5 gives 15; the multiplier then adds 10 x 0.5, giving 20. It scales the
    // base only: scaling the sum would have given 22.5.
    EXPECT_EQ(watcher->attacks, (std::vector<float>{15.0f, 20.0f}));
}

TEST_F(StatSkillBuffTest, DamageIsTruncatedNeverBelowOneAndMultipliedOnACriticalHit) {
    struct Case {
        float attack, ratio, defence;
        bool guaranteed;
        int32_t expected;
    };
    stat->CritDamage.Init(2.0f, stat);
    stat->CritChance.Init(-1.0f, stat);  // never by chance
    for (const Case& c : {Case{10, 1, 20, false, 1}, Case{15.9f, 1, 0, false, 15},
                          Case{10, 1.5f, 5, true, 20}, Case{0, 1, 0, false, 1}}) {
        stat->Attack.Init(c.attack, stat);
        int32_t damage = 0;
        EXPECT_EQ(CharacterStatCaculator::CalculateDamage(*stat, c.defence, c.ratio, damage,
                                                          c.guaranteed),
                  c.guaranteed);
        EXPECT_EQ(damage, c.expected) << c.attack << " x " << c.ratio << " - " << c.defence;
    }
    stat->CritChance.Init(1.0f, stat);
    EXPECT_TRUE(CharacterStatCaculator::CalculateCritical(*stat));
}

TEST_F(StatSkillBuffTest, ASkillIsNotReadyAtStartAndAUseStartsTheCooldownAgain) {
    auto* skill = hero->AddComponent<Skill>();
    auto* owner = hero->AddComponent<_01_Base::Character>();
    skill->cooldown = 1.0f;
    h.RunFrames(1);
    EXPECT_FALSE(skill->TryUseSkill(owner));
    // Slightly more than the cooldown, so the check does not hinge on the exact frame in which the
    // timer runs out.
    h.RunFor(1.05f);
    EXPECT_TRUE(skill->TryUseSkill(owner));
    EXPECT_FALSE(skill->TryUseSkill(owner));
    // The timer counts down: a successful use sets it back to the full cooldown, which is why the
    // second attempt just failed.
    EXPECT_FLOAT_EQ(skill->cooldownTimer, 1.0f);
}

TEST_F(StatSkillBuffTest, AddingAgainStacksUpToTheMaximumAndRenewsTheDuration) {
    auto* buffs = hero->AddComponent<BuffController>();
    BuffConfig single, stacking;
    single.duration = stacking.duration = 2.0f;
    stacking.maxLayer = 3;
    buffs->AddBuff(&single, stat, 1);
    buffs->AddBuff(&stacking, stat, 2);
    // Half of the two-second duration passes, so a renewed timer can be told from one that merely
    // kept running.
    h.RunFor(1.0f);
    EXPECT_EQ(buffs->AddBuff(&single, stat, 1)->layer(), 1);
    EXPECT_FLOAT_EQ(buffs->GetBuff(&single)->destroyTimer(), 2.0f);
    // 2 + 2 layers would be 4, capped at maxLayer 3.
    EXPECT_EQ(buffs->AddBuff(&stacking, stat, 2)->layer(), 3);
    h.RunFor(2.1f);
    EXPECT_EQ(buffs->GetBuff(&single), nullptr);
    // Both buffs were renewed at one second and have now run 2.1 seconds more, so expiry must have
    // removed both entries.
    EXPECT_TRUE(buffs->buffDic.empty());
}

TEST_F(StatSkillBuffTest, APeriodicEffectRunsThreeTimesInASecondAtPointThreeThenTheEndEffect) {
    auto* buffs = hero->AddComponent<BuffController>();
    auto* resolver = hero->AddComponent<Counting>();
    buffs->buffEffectResolver = resolver;
    BuffConfig poison;
    poison.duration = 1.0f;
    poison.periodicTime = 0.3f;
    poison.startEffect = std::make_shared<SimpleBuffEffectData>();
    poison.periodicEffect = std::make_shared<SimpleBuffEffectData>();
    poison.endEffect = std::make_shared<SimpleBuffEffectData>();
    buffs->AddBuff(&poison, stat, 1);
    h.RunFor(1.5f);
    ASSERT_EQ(resolver->resolved.size(), 5u);
    EXPECT_EQ(resolver->resolved.front(), poison.startEffect.get());
    EXPECT_EQ(std::count(resolver->resolved.begin(), resolver->resolved.end(),
                         poison.periodicEffect.get()),
              3);
    EXPECT_EQ(resolver->resolved.back(), poison.endEffect.get());
    buffs->AddBuff(&poison, stat, 1);
    buffs->CleanBuffs();  // no end effect
    EXPECT_EQ(resolver->resolved.size(), 6u);
}

}  // namespace
