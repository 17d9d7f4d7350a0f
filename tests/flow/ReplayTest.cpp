// Drop replays through the real board: parsing, determinism, nothing escaping.

#include "content/Content.h"
#include "apps/autoplay/DropReplay.h"

#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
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
        text += std::to_string(30 + i * 24) + " " + std::to_string(-4.0 + (i * 37 % 17) * 0.5) + " " +
                std::to_string(1 + i % 4) + "\n";
    return text;
}

/// Kinds and positions (to a hundredth) of every bead on the board, folded into one number.
uint64_t BoardHash(engine::testing::Harness& h) {
    uint64_t hash = 1469598103934665603ull;
    auto mix = [&](int64_t v) { hash = (hash ^ static_cast<uint64_t>(v)) * 1099511628211ull; };
    engine::GameObject* parent = h.Find("Board/Balls");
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
};

Replayed Replay(const std::vector<autoplay::Drop>& drops) {
    engine::testing::Harness h;
    first_start::PassFirstStartPanels();  // a returning player
    content::RegisterScenes(h.engine().scenes());
    h.LoadScene(content::kBootScene);
    h.RunFor(0.5f);
    autoplay::ReplayResult r = autoplay::RunDropReplay(h.engine(), h.input(), drops);
    return {r, BoardHash(h)};
}

TEST(ReplayTest, ParsesDropsAndRefusesBadLinesByNumber) {
    std::string error;
    auto drops = autoplay::ParseDrops("10 1.5 3\n\n# note\n40 -2 1\n", error);
    ASSERT_TRUE(drops);
    ASSERT_EQ(drops->size(), 2u);
    EXPECT_EQ((*drops)[1].frame, 40u);
    EXPECT_EQ((*drops)[0].kind, BallType::WEISHUIJING);
    for (const char* bad : {"10 1.5\n", "10 1.5 13\n", "10 x 3\n", "10 1 2 extra\n", "20 0 1\n10 0 1\n"}) {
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
    // The same drops give the same board on every run and build; a change here means the
    // simulation changed, so look at why before updating the number.
    // Last changed with the CCD sphere as large as the bead and 30 solver iterations.
    EXPECT_EQ(first.hash, 3835223775649664913ull);
    EXPECT_EQ(first.result.merges, 7);
    EXPECT_EQ(first.result.frames, 887u);
    EXPECT_EQ(first.result.merges, second.result.merges);
    EXPECT_EQ(first.result.frames, second.result.frames);
}

}  // namespace
