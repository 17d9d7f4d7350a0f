// Drop replays through the real board: parsing, determinism, nothing escaping.

#include "apps/autoplay/DropReplay.h"
#include "content/Content.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/VFX/BeadPop.h"
#include "Scripts/VFX/CameraShake.h"
#include "apps/autoplay/BoardWatch.h"
#include "content/game/GameScene.h"
#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

std::string TwentyDrops() {
    std::string text = "# frame x kind\n";
    for (int i = 0; i < 20; ++i)
        text += std::to_string(30 + i * 24) + " " + std::to_string(-4.0 + (i * 37 % 17) * 0.5) +
                " " + std::to_string(1 + i % 4) + "\n";
    return text;
}

/// Kinds and positions (to a hundredth) of every bead on the board, folded into one number.
uint64_t BoardHash(engine::testing::Harness& h) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&](int64_t v) { hash = (hash ^ static_cast<uint64_t>(v)) * 1099511628211ull; };
    engine::GameObject* parent = h.Find(content::board::kBallsPath);
    for (const auto& child : parent->children()) {
        const Ball* b = child->GetComponent<Ball>();
        glm::vec3 p = child->transform()->position();
        mix(static_cast<int>(b->ballType));
        mix(std::lround(p.x * 100));
        mix(std::lround(p.y * 100));
    }
    return hash;
}

struct Replayed {
    autoplay::ReplayResult result;
    uint64_t hash;
    bool popped = false;
    bool shook = false;
};

enum class Effects { AsAuthored, Off, ShakeOnEveryMerge };

// Switches the merge effects for a replay, each frame, on whatever board is up.
class EffectsSwitch : public engine::Behaviour {
  public:
    Effects effects = Effects::AsAuthored;
    bool popped = false, shook = false;

  protected:
    void OnDestroy() override {
        if (auto* bus = VeskStudio::Frame::_02_Manager::EventManager::Instance.Get())
            bus->RemoveListener(ProjectConst::OnNewBallSpawnAfterMerge, onMerge);
    }
    engine::Delegate<void(BallType, glm::vec3)> onMerge = [this](BallType, glm::vec3) {
        OnUpdate();
    };
    int boardFrames_ = 0;

    void OnUpdate() override {
        BallManager* balls = autoplay::FindBallManager(engine::Engine::Current());
        engine::Camera* camera = engine::Camera::Main();
        auto* shake = camera ? camera->gameObject()->GetComponent<CameraShake>() : nullptr;
        if (!balls || !shake) return;
        // Heard after the spawner (subscribed once the board has run a frame): a pop it
        // has just started is stopped before the next step.
        if (effects == Effects::Off && ++boardFrames_ == 2)
            VeskStudio::Frame::_02_Manager::EventManager::Instance->AddListener(
                ProjectConst::OnNewBallSpawnAfterMerge, onMerge);
        shook = shook || shake->shaking();
        if (effects == Effects::ShakeOnEveryMerge) shake->fromKind = BallType::ZISHIYING;
        if (effects == Effects::Off) {
            balls->ballMergeParticle = nullptr;
            shake->SetEnabled(false);
        }
        for (const auto& child : balls->ballParent->gameObject()->children())
            if (auto* pop = child->GetComponent<BeadPop>()) {
                if (effects == Effects::Off) pop->SetEnabled(false);
                popped = popped || pop->playing();
            }
    }
};

Replayed Replay(const std::vector<autoplay::Drop>& drops, Effects effects = Effects::AsAuthored) {
    engine::testing::Harness h;
    first_start::BootReturningPlayer(h);
    h.RunFor(0.5f);
    engine::GameObject* host = engine::GameObject::Create("EffectsSwitch");
    host->KeepAcrossScenes();
    auto* effectsSwitch = host->AddComponent<EffectsSwitch>();
    effectsSwitch->effects = effects;
    autoplay::ReplayResult r = autoplay::RunDropReplay(h.engine(), h.input(), drops);
    return {r, BoardHash(h), effectsSwitch->popped, effectsSwitch->shook};
}

TEST(ReplayTest, ParsesDropsAndRefusesBadLinesByNumber) {
    std::string error;
    auto drops = autoplay::ParseDrops("10 1.5 3\n\n# note\n40 -2 1\n", error);
    ASSERT_TRUE(drops);
    ASSERT_EQ(drops->size(), 2u);
    EXPECT_EQ((*drops)[1].frame, 40u);
    EXPECT_EQ((*drops)[0].kind, BallType::WEISHUIJING);
    for (const char* bad :
         {"10 1.5\n", "10 1.5 13\n", "10 x 3\n", "10 1 2 extra\n", "20 0 1\n10 0 1\n"}) {
        EXPECT_FALSE(autoplay::ParseDrops(bad, error)) << bad;
        EXPECT_THAT(error, testing::StartsWith("line "));
    }
}

TEST(ReplayTest, AReplayIsDeterministicAndKeepsEveryBeadInside) {
    std::string error;
    auto drops = autoplay::ParseDrops(TwentyDrops(), error);
    ASSERT_TRUE(drops) << error;
    Replayed first = Replay(*drops);
    Replayed second = Replay(*drops);
    EXPECT_EQ(first.result.drops, 20);
    EXPECT_EQ(first.result.escaped, 0);
    EXPECT_GT(first.result.merges, 0);
    EXPECT_EQ(first.result.beadsEnd, 20 - first.result.merges);
    EXPECT_EQ(first.hash, second.hash);
#if defined(__x86_64__)
    // The same drops give the same board on every run and build; a change here means the
    // simulation changed, so look at why before updating the number.
    // Last changed when Bullet's sinf and cosf became the engine's own (the nearest float,
    // where the C library's is now and then a step off): a turning bead's rotation differs
    // in its last bit now and then, and the pile settles a little sooner.
    EXPECT_EQ(first.hash, 15405213736056106447ull);
    EXPECT_EQ(first.result.merges, 7);
    EXPECT_EQ(first.result.frames, 893u);
    // (Bullet's builds for other processors fuse multiply-adds: another end state there,
    // and the runs above must still agree with each other.)
#endif
    EXPECT_EQ(first.result.merges, second.result.merges);
    EXPECT_EQ(first.result.frames, second.result.frames);
}

TEST(ReplayTest, TheMergeEffectsLeaveTheBoardAsItWouldBeWithoutThem) {
    std::string error;
    auto drops = autoplay::ParseDrops(TwentyDrops(), error);
    ASSERT_TRUE(drops) << error;
    Replayed plain = Replay(*drops, Effects::Off);
    Replayed loud = Replay(*drops, Effects::ShakeOnEveryMerge);
    EXPECT_TRUE(loud.popped && loud.shook) << "the effects ran";
    EXPECT_FALSE(plain.popped || plain.shook);
    EXPECT_GT(plain.result.merges, 0);
    EXPECT_EQ(loud.hash, plain.hash);
    EXPECT_EQ(loud.result.merges, plain.result.merges);
    EXPECT_EQ(loud.result.frames, plain.result.frames);
}

}  // namespace
