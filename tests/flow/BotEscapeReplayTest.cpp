// Bot games that once lost a bead through the floor or a wall, replayed from their recorded
// drops: every bead stays inside the container.

#include "apps/autoplay/BoardWatch.h"
#include "apps/autoplay/DropReplay.h"
#include "content/Content.h"

#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>

namespace {

// The drops go on past a full board; the game must not end under the replay.
class KeepPlaying : public engine::Behaviour {
  protected:
    void OnUpdate() override {
        if (BallManager* balls = autoplay::FindBallManager(engine::Engine::Current()))
            if (auto* over = balls->gameObject()->GetComponent<GameOverManager>())
                over->SetEnabled(false);
    }
};

class BotEscapeReplayTest : public testing::TestWithParam<const char*> {};

TEST_P(BotEscapeReplayTest, EveryBeadStaysInTheContainer) {
    std::string error;
    auto drops = autoplay::ReadDrops(
        std::string(BEADMERGE_SOURCE_DIR "/content/replays/") + GetParam(), error);
    ASSERT_TRUE(drops) << error;
    engine::testing::Harness h;
    first_start::BootReturningPlayer(h);
    h.RunFor(0.5f);
    engine::GameObject* host = engine::GameObject::Create("KeepPlaying");
    host->KeepAcrossScenes();
    host->AddComponent<KeepPlaying>();
    autoplay::ReplayResult result = autoplay::RunDropReplay(h.engine(), h.input(), *drops);
    EXPECT_EQ(result.drops, static_cast<int>(drops->size()));
    EXPECT_EQ(result.escaped, 0);
}

INSTANTIATE_TEST_SUITE_P(Recorded, BotEscapeReplayTest,
                         testing::Values("bot-seed1-game68.txt", "bot-seed1-game76.txt",
                                         "bot-seed1-game57.txt"));

}  // namespace
