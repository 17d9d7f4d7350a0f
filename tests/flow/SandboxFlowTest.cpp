// The action sandbox played through the harness: the joystick moves the hero, waves bring
// enemies, hits show numbers and lower bars, the sword's cooldown refuses a second cast,
// and the battle ends completed.

#include "sandbox/SandboxArena.h"
#include "sandbox/SandboxEnemy.h"
#include "sandbox/SandboxHero.h"
#include "sandbox/SandboxScene.h"

#include "Frame/02_Manager/07_UI/UIDamageText.h"
#include "Frame/02_Manager/13_Wave/WaveManager.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using namespace VeskStudio::Frame::_02_Manager;

struct SandboxFlowTest : testing::Test {
    engine::testing::Harness h;

    void SetUp() override {
        sandbox::RegisterSandboxScene(h.engine().scenes());
        ASSERT_TRUE(h.LoadScene(sandbox::kSandboxScene));
        h.RunFrames(2);
    }
    sandbox::SandboxHero& Hero() {
        return *h.Find(sandbox::kHero)->GetComponent<sandbox::SandboxHero>();
    }
    sandbox::SandboxArena& Arena() {
        return *h.Find("SandboxRoot")->GetComponent<sandbox::SandboxArena>();
    }
    sandbox::SandboxEnemy* FirstEnemy() {
        for (const auto& child : h.Find(sandbox::kEnemies)->children())
            if (auto* enemy = child->GetComponent<sandbox::SandboxEnemy>()) return enemy;
        return nullptr;
    }
    int ShownNumbers() {
        int shown = 0;
        for (const auto& root : h.engine().scenes().active().rootObjects())
            if (auto* number = root->GetComponent<UIDamageText>();
                number && root->activeSelf() && number->text && !number->text->text().empty())
                ++shown;
        return shown;
    }
};

TEST_F(SandboxFlowTest, TheStickMovesTheHeroAndTheHeroFightsTheWaveThatComes) {
    // A drag to the right from a press in the zone: the hero walks right, then stops.
    const glm::vec3 before = Hero().transform()->position();
    const glm::vec2 press{540.0f, 400.0f};
    h.input().Press(press);
    h.RunFrames(2);
    h.input().MoveTo(press + glm::vec2(200.0f, 0.0f));
    h.RunFrames(30);
    EXPECT_EQ(Hero().State(), sandbox::SandboxHero::kMove);
    h.input().Release();
    h.RunFrames(2);
    EXPECT_GT(Hero().transform()->position().x, before.x + 1.0f);
    EXPECT_NE(Hero().State(), sandbox::SandboxHero::kMove);

    // The first wave brings an enemy, which walks into reach and is struck.
    ASSERT_TRUE(h.RunUntil([&] { return FirstEnemy() != nullptr; }, 3.0f));
    EXPECT_EQ(WaveManager::Instance->currentState, WaveState::Spawning);
    sandbox::SandboxEnemy* enemy = FirstEnemy();
    const float full = enemy->stat->CurrentHP;
    ASSERT_TRUE(h.RunUntil([&] { return enemy->stat->CurrentHP < full; }, 10.0f));
    EXPECT_LT(enemy->healthBar->fillImage->fillAmount(), 1.0f);
    EXPECT_TRUE(enemy->healthBar->isShowing);
    EXPECT_GE(ShownNumbers(), 1);
}

TEST_F(SandboxFlowTest, TheSwordCastsOnceThenItsCooldownRefusesUntilItIsOver) {
    h.RunFor(4.1f);  // not ready at the start: the cooldown runs first
    ASSERT_TRUE(h.Tap(sandbox::kSkillBtn));
    ASSERT_NE(Hero().buffs->GetBuff(Hero().rage), nullptr);
    EXPECT_EQ(Hero().buffs->GetBuff(Hero().rage)->layer(), 1);
    ASSERT_TRUE(h.Tap(sandbox::kSkillBtn));
    EXPECT_EQ(Hero().buffs->GetBuff(Hero().rage)->layer(), 1) << "the second cast was refused";
    EXPECT_EQ(h.TextOf(sandbox::kSkillBtn), "冷却中");
    h.RunFor(4.1f);
    ASSERT_TRUE(h.Tap(sandbox::kSkillBtn));
    EXPECT_EQ(Hero().buffs->GetBuff(Hero().rage)->layer(), 2) << "rage stacks";
}

TEST_F(SandboxFlowTest, TheBattleEndsInTheCompletedState) {
    h.RunFor(32.0f);
    EXPECT_EQ(WaveManager::Instance->currentState, WaveState::Completed);
    EXPECT_TRUE(Arena().allWavesDone);
    EXPECT_GT(Arena().spawned, 4);
    EXPECT_GT(Arena().coins, 0) << "the hero fought the waves off where it stood";
}

}  // namespace
