// The bot at the menu and when it must stop: it gets past whatever the menu starts with
// (a score left to spend, an open result, an unlock card), watches the doubling video, and
// says why when it cannot go on.

#include "apps/autoplay/Autoplay.h"
#include "apps/autoplay/CollectionVisit.h"
#include "content/Content.h"
#include "content/game/GameScene.h"
#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Frame/03_System/01_Save/SaveManager.h"
#include "Scripts/BoosterIds.h"
#include "Scripts/Managers/AcceleratorManager.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/SceneNames.h"
#include "Scripts/So/SCMeshMatConfigSo.h"
#include "Scripts/UI/UISCItemType.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "sdk/taku/AdNetwork.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

namespace panels = content::panels;

namespace {

using VeskStudio::Frame::_02_Manager::ConfigManager;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::PanelDisplayLayer;
using VeskStudio::Frame::_02_Manager::SDKConst;
using VeskStudio::Frame::_02_Manager::UIManager;
using VeskStudio::Frame::_03_System::_01_Save::SaveManager;

const std::string kMain = panels::kMainPanel;
const std::string kGameOver = panels::kGameOverPanel;
const std::string kCard = panels::kSCCardPanel;

PlayerData& Record() {
    return *GameDataManager::Instance->PlayerData();
}

// Gives null when the scene has no Board/Managers object, as may be the case away from the board,
// so callers either check the result or ask only once a game is running.
GameOverManager* Rule(engine::testing::Harness& h) {
    engine::GameObject* managers = h.Find("Board/Managers");
    return managers ? managers->GetComponent<GameOverManager>() : nullptr;
}

/// A short game: once a few beads are down, the line drops under the floor, so the first
/// bead that lands ends the game three seconds later.
void EndSoon(engine::testing::Harness& h) {
    if (GameOverManager* rule = Rule(h))
        rule->gameoverYPosition = content::BoardLayout::kFloorTop - 1.0f;
}

// Options for one short game with random drops. With the economy off the bot neither buys nor
// claims, which is why the doubling test can expect exactly 1000 coins and no boosters. The
// callback holds a reference to the harness, so the harness must outlive the options.
autoplay::AutoplayOptions QuickGame(engine::testing::Harness& h) {
    autoplay::AutoplayOptions options;
    options.aim = false;
    options.economy = false;
    options.screenshot = [&h](const std::string& moment) {
        // The line can only be lowered once the board exists, so the change waits for the moment
        // the bot reports from inside the game.
        if (moment == "board-early") EndSoon(h);
    };
    return options;
}

void Boot(engine::testing::Harness& h) {
    content::RegisterScenes(h.engine().scenes());
    ASSERT_TRUE(h.LoadScene(content::kBootScene));
    h.RunFor(0.5f);
    ASSERT_EQ(h.engine().scenes().active().name(), SceneNames::kMenu);
}

/// Experience poured into every bracelet so far.
int32_t ExpPoured() {
    // Adds up all bracelets and not just the current one, because a large score can fill one,
    // unlock it and go on into the next. Null entries are skipped.
    int32_t sum = 0;
    for (const auto& status : Record().Unlocks)
        if (status) sum += status->CurrentExp;
    return sum;
}

void ExpectOneGameBackAtTheMenu(engine::testing::Harness& h, const autoplay::AutoplayRun& run) {
    EXPECT_EQ(run.stopped, "");
    ASSERT_EQ(run.games.size(), 1u);
    EXPECT_EQ(h.engine().scenes().active().name(), SceneNames::kMenu);
    EXPECT_EQ(Record().lastPlayScore, 0) << "everything spent";
    EXPECT_EQ(h.Find(kGameOver), nullptr);
    EXPECT_EQ(h.Find(kCard), nullptr);
}

TEST(AutoplayMenuTest, AScoreLeftFromAnEarlierRunIsSpentBeforeTheFirstGame) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("beadmerge-unspent-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    engine::testing::HarnessOptions options;
    options.dataDir = dir;
    {  // a player quits with a score still to spend
        SaveManager::Reset();
        engine::testing::Harness h(options);
        Boot(h);
        Record().lastPlayScore = 700;
        GameDataManager::Instance->SavePlayerData();
    }
    {
        SaveManager::Reset();
        engine::testing::Harness h(options);
        Boot(h);
        ASSERT_EQ(Record().lastPlayScore, 700);
        ASSERT_FALSE(h.Find(panels::Path(std::string(kMain), panels::main::kStartGameBtn))
                         ->activeInHierarchy())
            << "only the fill button";
        std::vector<int32_t> spentBeforeStart;  // experience poured when each game starts
        engine::Delegate<void(engine::Sprite*)> onDrop = [&](engine::Sprite*) {
            if (spentBeforeStart.empty()) spentBeforeStart.push_back(ExpPoured());
        };
        EventManager::Instance->AddListener(ProjectConst::OnNextBallPreview, onDrop);
        autoplay::AutoplayRun run = autoplay::RunAutoplay(h.engine(), h.input(), QuickGame(h));
        ExpectOneGameBackAtTheMenu(h, run);
        ASSERT_EQ(spentBeforeStart.size(), 1u);
        EXPECT_GE(spentBeforeStart[0], 600) << "the old score went into the bracelets first";
        EventManager::Instance->RemoveListener(ProjectConst::OnNextBallPreview, onDrop);
    }
    SaveManager::Reset();
    std::filesystem::remove_all(dir);
}

// One state the menu can be in when the bot takes over. The preparation runs after Boot and before
// RunAutoplay, and asserts for itself that the panel it wants is really open.
struct MenuStart {
    const char* name;
    std::function<void(engine::testing::Harness&)> prepare;
};

TEST(AutoplayMenuTest, TheBotGetsPastAResultOrACardLeftOpenOnTheMenu) {
    const MenuStart starts[] = {
        {"a result open, as after a game",
         [](engine::testing::Harness& h) {
             UI_LogicalManager& registry = *UI_LogicalManager::Instance;
             UIManager::Instance->HidePanel(registry.GetMainPanel());
             EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnGameOver, 300);
             UIManager::Instance->ShowPanel(registry.GetMainPanel(), PanelDisplayLayer::layer02,
                                            false);
             h.RunFrames(2);
             ASSERT_NE(h.Find(kGameOver), nullptr);
         }},
        {"an unlock card open",
         [](engine::testing::Harness& h) {
             const SCObject& first = *ConfigManager::Instance->SCMeshMatConfig->GetScObject("1");
             EventManager::Instance->EventTrigger<std::string, engine::Sprite*>(
                 ProjectConst::OnSCUnlocked, first.Name, first.SCSprite);
             h.RunFrames(2);
             ASSERT_NE(h.Find(kCard), nullptr);
         }},
    };
    for (const MenuStart& start : starts) {
        SCOPED_TRACE(start.name);
        engine::testing::Harness h;
        Boot(h);
        start.prepare(h);
        autoplay::AutoplayRun run = autoplay::RunAutoplay(h.engine(), h.input(), QuickGame(h));
        ExpectOneGameBackAtTheMenu(h, run);
    }
}

// The bot's run is timed as a replay is: every frame with the board up counts, none of the
// menu's; the line carries the replay's figures.
TEST(AutoplayMenuTest, TheBoardsFramesAreTimedAsAReplayTimesThem) {
    engine::testing::Harness h;
    Boot(h);
    uint64_t boardFrames = 0;
    autoplay::AutoplayOptions options = QuickGame(h);
    options.afterFrame = [&](int64_t) { boardFrames += h.Find("Board/Managers") != nullptr; };
    autoplay::AutoplayRun run = autoplay::RunAutoplay(h.engine(), h.input(), options);
    ExpectOneGameBackAtTheMenu(h, run);
    ASSERT_GT(run.frames.frames(), 100u);
    // The frame that loads the board and the one that leaves it measure the scene change.
    EXPECT_LE(run.frames.frames(), boardFrames);
    EXPECT_GE(run.frames.frames() + 2, boardFrames);
    const autoplay::FrameSummary s = run.frames.Summary();
    EXPECT_GT(s.frameMsMedian, 0.0);
    EXPECT_GT(s.physicsMsMedian, 0.0);
    EXPECT_LE(s.physicsMsMedian, s.frameMsMedian);
    EXPECT_THAT(autoplay::FormatFramesLine(run.frames),
                testing::MatchesRegex("frames: board_frames [0-9]+ frame_ms_median [0-9.]+ "
                                      "frame_ms_mean [0-9.]+ physics_ms_median [0-9.]+ "
                                      "beyond_physics_ms_median [0-9.]+"));
}

// A soak plays millions of board frames: what is kept for the medians stops growing, and
// the medians still come from the whole run.
TEST(AutoplayMenuTest, FrameFiguresKeepABoundedSampleOfALongRun) {
    autoplay::FrameFigures figures;
    const size_t frames = autoplay::FrameFigures::kKept * 4;
    for (size_t i = 0; i < frames; ++i) {
        const double late = i >= frames / 2 ? 1.0 : 0.0;  // the second half costs 1 ms more
        figures.Add(1.0 + late + 0.001 * static_cast<double>(i % 7), 0.5);
    }
    EXPECT_EQ(figures.frames(), frames);
    const autoplay::FrameSummary s = figures.Summary();
    EXPECT_EQ(s.frames, frames);
    EXPECT_NEAR(s.frameMsMean, 1.503, 0.001);
    // Half the run at about 1 ms and half at about 2: the median is at the boundary.
    EXPECT_GT(s.frameMsMedian, 1.0);
    EXPECT_LT(s.frameMsMedian, 2.01);
    EXPECT_DOUBLE_EQ(s.physicsMsMedian, 0.5);
}

TEST(AutoplayMenuTest, FrameFiguresAreMediansOfWholeFramesAndOfWhatLiesBeyondThePhysics) {
    struct Case {
        std::vector<std::pair<double, double>> frames;  // whole, physics
        autoplay::FrameSummary expected;
    };
    const Case cases[] = {
        {{}, {0, 0.0, 0.0, 0.0, 0.0}},
        {{{1.0, 0.5}}, {1, 1.0, 1.0, 0.5, 0.5}},
        // The beyond median is of each frame's own rest, not a difference of medians.
        {{{1.0, 0.9}, {3.0, 0.1}, {2.0, 1.5}}, {3, 2.0, 2.0, 0.9, 0.5}},
    };
    for (const Case& c : cases) {
        autoplay::FrameFigures figures;
        for (auto [whole, physics] : c.frames) figures.Add(whole, physics);
        const autoplay::FrameSummary s = figures.Summary();
        EXPECT_EQ(s.frames, c.expected.frames);
        EXPECT_DOUBLE_EQ(s.frameMsMedian, c.expected.frameMsMedian);
        EXPECT_DOUBLE_EQ(s.frameMsMean, c.expected.frameMsMean);
        EXPECT_DOUBLE_EQ(s.physicsMsMedian, c.expected.physicsMsMedian);
        EXPECT_DOUBLE_EQ(s.beyondPhysicsMsMedian, c.expected.beyondPhysicsMsMedian);
    }
}

TEST(AutoplayMenuTest, AfterAnUnlockTheBotLooksAtTheNewBraceletInTheCollection) {
    engine::testing::Harness h;
    Boot(h);
    // Enough for bracelet 1 and a little over.
    Record().lastPlayScore =
        ConfigManager::Instance->SCMeshMatConfig->GetScObject("1")->RequireExp + 40;
    UIManager::Instance->HidePanel(UI_LogicalManager::Instance->GetMainPanel());
    UIManager::Instance->ShowPanel(UI_LogicalManager::Instance->GetMainPanel(),
                                   PanelDisplayLayer::layer02, false);
    std::vector<int> shown;  // the bracelets opened in the collection's view, by their unlock order
    engine::Delegate<void(engine::Mesh*, engine::Texture*, UISCItemType)> onView =
        [&](engine::Mesh*, engine::Texture*, UISCItemType) {
            shown.push_back(static_cast<int>(shown.size()) + 1);
        };
    EventManager::Instance->AddListener(ProjectConst::OnStartPCForUnlock, onView);
    std::optional<size_t> turnsBeforeTheGame;  // vibrations before the first drop: the view's turns
    engine::Delegate<void(engine::Sprite*)> onDrop = [&](engine::Sprite*) {
        if (!turnsBeforeTheGame) turnsBeforeTheGame = h.device().vibrations.size();
    };
    EventManager::Instance->AddListener(ProjectConst::OnNextBallPreview, onDrop);

    autoplay::AutoplayRun run = autoplay::RunAutoplay(h.engine(), h.input(), QuickGame(h));
    ExpectOneGameBackAtTheMenu(h, run);
    EXPECT_GE(run.games[0].viewed, 1);
    EXPECT_EQ(static_cast<int>(shown.size()), run.games[0].viewed) << "one view per unlock";
    EXPECT_EQ(turnsBeforeTheGame, 3u) << "three swipes, each one turn";
    EXPECT_EQ(Record().lastPCEditorText, autoplay::kBotFloatingText)
        << "set once, through the text menu";
    EXPECT_EQ(h.Find(content::panels::kPCPanel), nullptr) << "and the collection closed again";
    EXPECT_THAT(autoplay::FormatGameLine(1, run.games[0]),
                testing::HasSubstr(" viewed " + std::to_string(run.games[0].viewed)));
    EventManager::Instance->RemoveListener(ProjectConst::OnStartPCForUnlock, onView);
    EventManager::Instance->RemoveListener(ProjectConst::OnNextBallPreview, onDrop);
}

TEST(AutoplayMenuTest, TheChosenResultGoesThroughTheDoublingVideoAndIsCounted) {
    engine::testing::Harness h;
    content::RegisterScenes(h.engine().scenes());
    ASSERT_TRUE(h.LoadScene(content::kBootScene));  // and straight to the bot, as the app does
    std::vector<std::string> rewards;
    engine::Delegate<void(std::string)> onReward = [&](std::string id) { rewards.push_back(id); };
    EventManager::Instance->AddListener(SDKConst::OnRewardVedioReward, onReward);
    std::vector<int32_t> scores;  // the record's score to spend, as each fill step finds it
    engine::Delegate<void()> onFill = [&] { scores.push_back(Record().lastPlayScore); };
    EventManager::Instance->AddListener(ProjectConst::OnScStartFill, onFill);

    autoplay::AutoplayOptions options = QuickGame(h);
    options.doubleEvery = 1;
    autoplay::AutoplayRun run = autoplay::RunAutoplay(h.engine(), h.input(), options);
    ExpectOneGameBackAtTheMenu(h, run);
    EXPECT_TRUE(taku::AdNetwork::IsInitialised()) << "the ad SDK started when the player accepted";
    EXPECT_EQ(rewards, std::vector<std::string>{"b64a0c2001"});
    EXPECT_EQ(run.games[0].videos, 1);
    ASSERT_FALSE(scores.empty());
    EXPECT_EQ(scores[0], 2 * run.games[0].score) << "the doubled result was spent";
    EXPECT_THAT(autoplay::FormatGameLine(1, run.games[0]),
                testing::HasSubstr(" videos 1 made 0 viewed "));
    EXPECT_THAT(autoplay::FormatGameLine(1, run.games[0]),
                testing::HasSubstr(" coins 1000 boosters 0/0/0"));
    EventManager::Instance->RemoveListener(SDKConst::OnRewardVedioReward, onReward);
    EventManager::Instance->RemoveListener(ProjectConst::OnScStartFill, onFill);
}

// One way for a run to get stuck. The test calls the hooks in this order: atMenu after Boot,
// limits on the options before the run, and onBoard from the bot's callback during the game. The
// limits are cut to seconds so that the bot gives up quickly.
struct Stop {
    const char* name;
    std::function<void(engine::testing::Harness&)> atMenu;   ///< before the bot starts
    std::function<void(engine::testing::Harness&)> onBoard;  ///< once a few beads are down
    std::function<void(autoplay::AutoplayOptions&)> limits;
    const char* says;  ///< regular expression for the reason
};

TEST(AutoplayMenuTest, WhenTheBotCannotGoOnItSaysWhy) {
    auto nothing = [](engine::testing::Harness&) {};
    const Stop stops[] = {
        {"a main panel without its start button",
         [](engine::testing::Harness& h) {
             h.Find(panels::Path(std::string(kMain), panels::main::kStartGameBtn))
                 ->SetActive(false);
             h.Find(panels::Path(std::string(kMain), panels::main::kFillSCObj))->SetActive(false);
         },
         nothing, [](autoplay::AutoplayOptions& o) { o.menuLimitSeconds = 5.0; },
         "before game 1: no start button on the main panel \\(fill button hidden, 0 left to "
         "spend\\) after 5 s at "
         "the menu"},
        {"a spawner that takes no more beads", nothing,
         [](engine::testing::Harness& h) {
             h.Find("Board/Managers")->GetComponent<BallManager>()->SetEnabled(false);
         },
         [](autoplay::AutoplayOptions& o) { o.stuckSeconds = 10.0; },
         "game 1 can never end: no bead could be dropped for 10 s \\(6 drops, the last 10\\.. s "
         "ago; .*\\)"},
        {"a rule that never counts the beads above the line", nothing,
         [](engine::testing::Harness& h) {
             EndSoon(h);
             Rule(h)->durationThreshold = 1e9f;
         },
         [](autoplay::AutoplayOptions& o) { o.stuckSeconds = 10.0; },
         "game 1 can never end: beads stayed above the line for 10 s without ending the game "
         "\\(.*the pile's top "
         ".* above the line\\)"},
        {"a game that goes on", nothing, nothing,
         [](autoplay::AutoplayOptions& o) { o.gameLimitSeconds = 20.0; },
         "game 1 lasted over 20 s and was still going \\([0-9]+ drops, .*\\): a long game, not a "
         "stuck one"},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.name);
        engine::testing::Harness h;
        Boot(h);
        stop.atMenu(h);
        autoplay::AutoplayOptions options;
        options.aim = false;
        options.screenshot = [&](const std::string& moment) {
            if (moment == "board-early") stop.onBoard(h);
        };
        stop.limits(options);
        autoplay::AutoplayRun run = autoplay::RunAutoplay(h.engine(), h.input(), options);
        EXPECT_TRUE(run.games.empty());
        EXPECT_THAT(run.stopped, testing::MatchesRegex(stop.says));
        EXPECT_TRUE(h.log().Contains("autoplay: " + run.stopped + "; stopping"));
    }
}

// 精准摘珠 armed on a board where no bead stands between two of a kind (here: armed from
// outside the bot, as a resumed board arms it): no bead drops until one is picked, so the bot
// picks one and plays on instead of waiting forever.
TEST(AutoplayMenuTest, PickingArmedWithNoBeadInTheWayStillPicksOneAndPlaysOn) {
    engine::testing::Harness h;
    Boot(h);
    bool armed = false, picked = false;
    autoplay::AutoplayOptions options = QuickGame(h);
    options.stuckSeconds = 20.0;
    options.screenshot = [&](const std::string& moment) {
        if (moment != "board-early") return;
        engine::GameObject* managers = h.Find("Board/Managers");
        ASSERT_NE(managers, nullptr);
        Record().*BoosterIds::Rows()[1].count = 1;
        managers->GetComponent<AcceleratorManager>()->DealWithAcc002(nullptr);
        armed = managers->GetComponent<BallManager>()->isUseAcc002;
    };
    options.afterFrame = [&](int64_t) {
        engine::GameObject* managers = h.Find("Board/Managers");
        if (!armed || picked || !managers) return;
        if (managers->GetComponent<BallManager>()->isUseAcc002) return;
        picked = true;
        EndSoon(h);
    };
    autoplay::AutoplayRun run = autoplay::RunAutoplay(h.engine(), h.input(), options);
    EXPECT_TRUE(armed);
    EXPECT_TRUE(picked);
    ExpectOneGameBackAtTheMenu(h, run);
}

}  // namespace
