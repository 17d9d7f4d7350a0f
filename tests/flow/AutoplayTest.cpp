// The bot plays the whole loop through the input path: start on the main panel, a game,
// the result, the bracelet fill. Then the game starts again on the same data directory
// and shows the same player.

#include "apps/autoplay/Autoplay.h"
#include "content/Content.h"
#include "content/panels/PanelPaths.h"

#include "Frame/03_System/01_Save/SaveManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/ScUnlockStatus.h"
#include "Scripts/SceneNames.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <string>

namespace panels = content::panels;

namespace {

using VeskStudio::Frame::_03_System::_01_Save::SaveManager;

// What a player would notice after a restart, taken from both sides: the numbers come from the
// record and the two texts from the main panel. A single comparison then covers what was saved and
// what is shown.
struct PlayerView {
    int32_t coins = 0;
    int32_t best = 0;
    int32_t last = 0;
    std::string bracelet;
    int32_t exp = 0;
    float progress = 0.0f;
    std::string coinsText;
    std::string braceletName;

    // The defaulted operator compares every member, floats exactly, so progress must come back
    // from the save without any rounding.
    bool operator==(const PlayerView&) const = default;
};

std::ostream& operator<<(std::ostream& out, const PlayerView& v) {
    return out << "coins " << v.coins << " best " << v.best << " last " << v.last << " bracelet "
               << v.bracelet << " exp " << v.exp << " progress " << v.progress << " '"
               << v.coinsText << "' '" << v.braceletName << "'";
}

const std::string kMainPanel = content::panels::kMainPanel;

PlayerView Look(engine::testing::Harness& h) {
    auto data = GameDataManager::Instance->PlayerData();
    PlayerView v;
    v.coins = data->ballCoins;
    v.best = data->HighestScore;
    v.last = data->lastPlayScore;
    v.bracelet = data->currentScId;
    v.exp = data->GetOrCreateUnlockStatus(data->currentScId)->CurrentExp;
    v.progress = data->currentScUnlockProgress;
    v.coinsText = h.TextOf(
        panels::Path(std::string(kMainPanel), panels::main::kCoinBar, panels::main::kBallCoinText));
    v.braceletName = h.TextOf(panels::Path(std::string(kMainPanel), panels::main::kScNameText));
    return v;
}

std::filesystem::path FreshDir() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("beadmerge-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(AutoplayTest, AWholeLoopFromTheMenuAndBackIsSavedAndShownAgainAfterARestart) {
    const std::filesystem::path dir = FreshDir();
    engine::testing::HarnessOptions options;
    options.dataDir = dir;
    PlayerView before;
    {
        SaveManager::Reset();
        engine::testing::Harness h(options);
        content::RegisterScenes(h.engine().scenes());
        h.LoadScene(content::kBootScene);
        std::vector<std::string> moments;
        autoplay::AutoplayOptions autoplay;
        autoplay.aim = false;  // random drops end a game in a couple of minutes of game time
        autoplay.economy = false;
        autoplay.screenshot = [&](const std::string& m) { moments.push_back(m); };
        autoplay::AutoplayRun run = autoplay::RunAutoplay(h.engine(), h.input(), autoplay);
        ASSERT_EQ(run.stopped, "");
        ASSERT_EQ(run.games.size(), 1u);
        const autoplay::GameSummary& game = run.games[0];
        EXPECT_EQ(game.escaped, 0);
        EXPECT_GT(game.merges, 10);
        EXPECT_GE(game.score, game.merges);
        EXPECT_EQ(h.engine().scenes().active().name(), SceneNames::kMenu);
        EXPECT_THAT(moments,
                    testing::IsSupersetOf({"board-early", "board-late", "game-over", "menu"}));
        EXPECT_THAT(autoplay::FormatGameLine(1, game),
                    testing::MatchesRegex(
                        "game 1: score [0-9]+ merges [0-9]+ max_kind [0-9]+ beads_left [0-9]+ "
                        "escaped 0 frames [0-9]+ game_seconds [0-9.]+ bracelet [0-9]+ "
                        "unlocked [0-9]+ videos 0 made 0 viewed [0-9]+ coins 1000 boosters 0/0/0 "
                        "drops [1-9][0-9]*"));
        h.RunFor(2.5f);  // the score counter settles
        before = Look(h);
        EXPECT_EQ(before.best, game.score);
        EXPECT_EQ(before.last, 0) << "the bot spends the whole score on the bracelet";
        EXPECT_EQ(before.bracelet, game.braceletId);
        EXPECT_EQ(before.coinsText, std::to_string(before.coins));
        EXPECT_FALSE(before.braceletName.empty());
        h.engine().RequestQuit();
        h.RunFrames(1);
    }
    {
        SaveManager::Reset();
        engine::testing::Harness h(options);
        content::RegisterScenes(h.engine().scenes());
        h.LoadScene(content::kBootScene);
        h.RunFor(2.5f);
        ASSERT_EQ(h.engine().scenes().active().name(), SceneNames::kMenu);
        EXPECT_EQ(Look(h), before);
    }
    SaveManager::Reset();
    std::filesystem::remove_all(dir);
}

}  // namespace
