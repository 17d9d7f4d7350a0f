// The bot plays a whole game through the input path and nothing escapes.

#include "content/Content.h"
#include "content/autoplay/Autoplay.h"

#include "engine/testing/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(AutoplayTest, AWholeGameEndsInTheMenuWithAScoreAndNothingEscaped) {
    engine::testing::Harness h;
    content::RegisterScenes(h.engine().scenes());
    h.LoadScene(content::kBootScene);
    std::vector<std::string> moments;
    content::AutoplayOptions options;
    options.aim = false;  // random drops end a game in a couple of minutes of game time
    options.screenshot = [&](const std::string& m) { moments.push_back(m); };
    content::AutoplayRun run = content::RunAutoplay(h.engine(), h.input(), options);
    ASSERT_FALSE(run.timedOut);
    ASSERT_EQ(run.games.size(), 1u);
    const content::GameSummary& game = run.games[0];
    EXPECT_EQ(game.escaped, 0);
    EXPECT_GT(game.merges, 10);
    EXPECT_GE(game.score, game.merges);
    EXPECT_EQ(h.engine().scenes().active().name(), "03Menu");
    EXPECT_THAT(moments, testing::ElementsAre("board-early", "board-late", "menu"));
    EXPECT_THAT(content::FormatGameLine(1, game), testing::MatchesRegex(
        "game 1: score [0-9]+ merges [0-9]+ max_kind [0-9]+ beads_left [0-9]+ escaped 0 frames [0-9]+ game_seconds [0-9.]+"));
}

}  // namespace
