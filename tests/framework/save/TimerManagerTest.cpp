// Countdown timers: counting, pausing, formatting, and surviving a restart.

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/11_Timer/TimerManager.h"
#include "Frame/02_Manager/11_Timer/TimersFile.h"
#include "SaveTestSupport.h"
#include "engine/io/Files.h"
#include "engine/serialization/Json.h"
#include "tests/HostileFiles.h"

#include <gtest/gtest.h>

namespace {

using savetest::Utc;
using VeskStudio::Frame::_01_Base::GameConst;
using VeskStudio::Frame::_02_Manager::TimerManager;
using VeskStudio::Frame::_02_Manager::TimerSaveData;
using VeskStudio::Frame::_02_Manager::TimersFile;
using VeskStudio::Frame::_02_Manager::Wrapper;
namespace fs = std::filesystem;

// Two kinds of time are in play: running frames counts timers down, while the wall clock is moved
// by hand through clock.Advance. clockScope refers to clock, so it has to be declared after it and
// is destroyed before it.
class TimerManagerTest : public ::testing::Test {
  protected:
    savetest::RestartableHarness h;
    engine::ManualClockSource clock{Utc(2026, 12, 23, 9)};
    engine::ScopedClockSource clockScope{clock};
    savetest::EventLog events;

    /// The root with the event bus and the timer manager; its first frame loads the file.
    TimerManager& Boot(bool runFirstFrame = true) {
        // EventLog goes through EventManager::Instance, so the root with the bus comes first. The
        // listeners go on before the first frame, because loading happens there and can already
        // raise completions. A test that needs its own file must write it before calling Boot.
        engine::GameObject* root = savetest::MakeEventRoot();
        events.ListenString(GameConst::TimerTick);
        events.ListenString(GameConst::TimerComplete);
        auto* timers = root->AddComponent<TimerManager>();
        timers->Init();
        if (runFirstFrame) h->RunFrames(1);
        return *timers;
    }
    /// Quits, lets `away` pass on the wall clock, and starts again.
    TimerManager& RestartAfter(engine::TimeSpan away) {
        // Quitting saves the timers with the current time stamp, so the clock may move only
        // afterwards. Advancing it first would stamp the file with the later time, and the time
        // away would count as zero.
        h.Restart();
        clock.Advance(away);
        events.entries.clear();
        return Boot();
    }
    // Built anew on each call, since Restart replaces the harness that owns the data directory.
    fs::path TimersFile() const { return h.dataDir() / "timers.json"; }
    void WriteTimersFile(const std::string& text) {
        ASSERT_TRUE(engine::WriteFileAtomically(TimersFile(), text));
    }
};

// At 60 frames a second, 10 seconds take 600 ticks. Rounding in the repeated float subtraction can
// leave a sliver after the 600th frame and cost one more, hence 600 or 601. The run goes on for
// another half second to show that nothing follows the completion.
TEST_F(TimerManagerTest, ATimerTicksEveryFrameAndCompletesOnce) {
    TimerManager& timers = Boot();
    timers.SetTimer("make", 10.0f);
    h->RunFor(10.5f);
    const int ticks = events.Count("TimerTick:make");
    EXPECT_GE(ticks, 600);
    EXPECT_LE(ticks, 601);
    EXPECT_EQ(events.Count("TimerComplete:make"), 1);
    EXPECT_EQ(events.entries.back(), "TimerComplete:make")
        << "the last tick and the completion share a frame";
    EXPECT_EQ(timers.GetRemainingTime("make"), 0.0f);
    EXPECT_EQ(timers.GetRemainingTimeWithHmsFormat("make"), "00:00:00");
}

// Ten frames after the second SetTimer, 1 - 10/60, about 0.833 seconds, must be left. If the first
// routine were still alive there would be 20 ticks, and the time would fall twice as fast.
TEST_F(TimerManagerTest, SettingARunningTimerRestartsItWithOneRoutine) {
    TimerManager& timers = Boot();
    timers.SetTimer("t", 1.0f);
    h->RunFor(0.5f);
    timers.SetTimer("t", 1.0f);
    events.entries.clear();
    h->RunFrames(10);
    EXPECT_EQ(events.Count("TimerTick:t"), 10) << "one tick per frame, so one routine";
    EXPECT_NEAR(timers.GetRemainingTime("t"), 1.0f - 10.0f / 60.0f, 1e-4);
}

// No frame runs between SetTimer and the first check, so the completion is raised before the call
// returns, and without a tick. Resuming must not bring the timer back to life.
TEST_F(TimerManagerTest, ATimerOfNoTimeCompletesInsideTheCall) {
    TimerManager& timers = Boot();
    timers.SetTimer("now", 0.0f);
    EXPECT_EQ(events.entries, (std::vector<std::string>{"TimerComplete:now"}));
    timers.ResumeTimer("now");
    h->RunFrames(5);
    EXPECT_EQ(events.entries.size(), 1u) << "a completed timer stays complete";
}

// 60 frames take the timer from 5 to 4 seconds, 120 paused frames take nothing, and 60 more leave
// 3. A second routine started by the repeated resume would leave 2.
TEST_F(TimerManagerTest, PausingKeepsTheTimeAndResumingGoesOn) {
    TimerManager& timers = Boot();
    timers.SetTimer("t", 5.0f);
    h->RunFrames(60);
    timers.PauseTimer("t");
    const float left = timers.GetRemainingTime("t");
    h->RunFrames(120);
    EXPECT_EQ(timers.GetRemainingTime("t"), left);
    timers.ResumeTimer("t");
    timers.ResumeTimer("t");
    h->RunFrames(60);
    EXPECT_NEAR(timers.GetRemainingTime("t"), 3.0f, 1e-3) << "one routine after resuming twice";
    timers.PauseTimer("unknown");
    timers.ResumeTimer("unknown");
    // -1 marks an unknown id, so pausing or resuming one must not create it. The formatted text
    // has no such marker and shows zeros.
    EXPECT_EQ(timers.GetRemainingTime("unknown"), -1.0f);
    EXPECT_EQ(timers.GetRemainingTimeWithHmsFormat("unknown"), "00:00:00");
}

// Fractions are dropped, not rounded: 3725.9 is one hour, two minutes and 5.9 seconds, shown as
// 05. Hours do not wrap at a day, so 360000 / 3600 gives 100. Negative time shows as zero.
TEST_F(TimerManagerTest, TimeLeftFormatsAsHoursMinutesSeconds) {
    TimerManager& timers = Boot();
    const std::pair<float, const char*> cases[] = {
        {3725.9f, "01:02:05"}, {360000.0f, "100:00:00"}, {59.99f, "00:00:59"},
        {0.5f, "00:00:00"},    {-3.0f, "00:00:00"},
    };
    for (const auto& [seconds, text] : cases) {
        timers.SetTimer("f", seconds);
        timers.PauseTimer("f");
        EXPECT_EQ(timers.GetRemainingTimeWithHmsFormat("f"), text) << seconds;
    }
}

// The timer "done" completes inside SetTimer and is left out of the file. The other two keep the
// order in which they were set, which is not alphabetical. No frame runs after they are set, so
// their full times are written.
TEST_F(TimerManagerTest, TheFileIsCompactJsonInCreationOrder) {
    TimerManager& timers = Boot();
    timers.SetTimer("shopNormal", 600.0f);
    timers.SetTimer("done", 0.0f);
    timers.SetTimer("make", 120.5f);
    timers.PauseTimer("make");
    timers.SaveTimers();
    const int64_t ticks = clock.UtcTicks();
    const std::string text = engine::ReadFileText(TimersFile()).value();
    // In the format string doubled braces stand for single ones, and {0} puts the same tick count
    // into both entries.
    EXPECT_EQ(
        text,
        fmt::format(
            R"({{"Items":[{{"timerId":"shopNormal","targetTime":600.0,"isRunning":true,)"
            R"("saveTimestamp":{0}}},{{"timerId":"make","targetTime":120.5,"isRunning":false,)"
            R"("saveTimestamp":{0}}}]}})",
            ticks));
    // Before :: the compiler looks only for types and namespaces, so this is the class TimersFile
    // and not the fixture's method of that name.
    EXPECT_EQ(TimersFile::ToJson(Wrapper<TimerSaveData>{}), R"({"Items":[]})");
}

// Nothing here calls SaveTimers: the quit inside Restart has to do it. Both timers drop from 600
// to 500 for the 100 seconds away, and the running one loses another 1/60 in its first frame.
// After 60 more frames it stands near 498.98, below the 499.1 bound, while the paused one has not
// moved.
TEST_F(TimerManagerTest, TimersCatchUpWithTheTimeSpentAway) {
    TimerManager& timers = Boot();
    timers.SetTimer("make", 600.0f);
    timers.SetTimer("paused", 600.0f);
    timers.PauseTimer("paused");
    TimerManager& again = RestartAfter(engine::TimeSpan::FromSeconds(100));
    EXPECT_NEAR(again.GetRemainingTime("make"), 500.0f - 1.0f / 60.0f, 0.05f)
        << "its first frame counted too";
    EXPECT_NEAR(again.GetRemainingTime("paused"), 500.0f, 0.05f)
        << "time away counts for paused timers too";
    h->RunFrames(60);
    EXPECT_NEAR(again.GetRemainingTime("paused"), 500.0f, 0.05f);
    EXPECT_LT(again.GetRemainingTime("make"), 499.1f);
}

// 600 - 700 leaves both timers at -100. The running one completes without a tick and reads as
// zero, while the paused one keeps -100 and raises nothing. Neither is written by the next save.
TEST_F(TimerManagerTest, ATimerThatRanOutWhileAwayCompletesDuringLoading) {
    TimerManager& timers = Boot();
    timers.SetTimer("make", 600.0f);
    timers.SetTimer("paused", 600.0f);
    timers.PauseTimer("paused");
    TimerManager& again = RestartAfter(engine::TimeSpan::FromSeconds(700));
    EXPECT_EQ(events.entries, (std::vector<std::string>{"TimerComplete:make"}));
    EXPECT_EQ(again.GetRemainingTime("make"), 0.0f);
    EXPECT_NEAR(again.GetRemainingTime("paused"), -100.0f, 0.05f)
        << "a paused timer keeps its negative time";
    again.SaveTimers();
    EXPECT_EQ(engine::ReadFileText(TimersFile()).value(), R"({"Items":[]})");
}

// SaveTimers is not called here, so the file can only come from the pause notification.
TEST_F(TimerManagerTest, GoingToTheBackgroundSavesTheTimers) {
    TimerManager& timers = Boot();
    timers.SetTimer("t", 30.0f);
    h->engine().NotifyPause(true);
    h->RunFrames(1);
    const auto json = engine::json::Parse(engine::ReadFileText(TimersFile()).value());
    ASSERT_TRUE(json);
    EXPECT_EQ((*json)["Items"][0]["timerId"], "t");
}

TEST_F(TimerManagerTest, ATimerKeepsRealTimeWhileSomethingElseHasTheScreen) {
    TimerManager& timers = Boot();
    timers.SetTimer("make", 30.0f);
    h->engine().NotifyPause(true);  // a video over the game: game time stands still
    h->RunFor(10.0f);
    EXPECT_NEAR(timers.GetRemainingTime("make"), 20.0f, 0.05f);
    h->engine().NotifyPause(false);
    h->RunFor(5.0f);
    EXPECT_NEAR(timers.GetRemainingTime("make"), 15.0f, 0.05f);
}

// The text goes into the file as it is; logged is a piece the log must contain, not a whole line.
struct BadFile {
    const char* text;
    const char* logged;
};

// The cases run from text that is not JSON, through JSON without an item list, to items of the
// wrong shape. 1e300 is a valid JSON number but far above the largest float, about 3.4e38. A
// remaining time of -1 shows that no timer "a" was made.
TEST_F(TimerManagerTest, BadFilesAreLoggedAndLoadNothing) {
    const BadFile cases[] = {
        {"", "Timers file is empty."},
        {"{\"Items\":[", "Failed to load timers: "},
        {"null", "Failed to deserialize timers data."},
        {"{}", "Failed to deserialize timers data."},
        {"{\"Items\":[{\"timerId\":\"a\",\"targetTime\":\"soon\"}]}",
         "Failed to load timers: item 0: targetTime"},
        {"{\"Items\":[{\"timerId\":\"a\",\"targetTime\":1e300,\"isRunning\":true}]}",
         "Failed to load timers: "},
        {"{\"Items\":[7]}", "Failed to load timers: item 0: not an object"},
    };
    for (const BadFile& c : cases) {
        // Restart quits the previous engine, which may save, and copies its files over. The bad
        // file therefore has to be written after it, and before Boot loads.
        h.Restart();
        WriteTimersFile(c.text);
        TimerManager& timers = Boot();
        EXPECT_TRUE(h->log().Contains(c.logged)) << c.text;
        EXPECT_EQ(timers.GetRemainingTime("a"), -1.0f) << c.text;
    }
}

// The entries are paused and stamped with the current time, so neither time away nor the first
// frame changes them and 50 can be compared exactly. The second "a" ends the load: it does not
// replace the first, and "b" is not reached.
TEST_F(TimerManagerTest, ASecondEntryForTheSameIdStopsTheLoadAfterTheFirst) {
    const int64_t now = clock.UtcTicks();
    WriteTimersFile(fmt::format(
        R"({{"Items":[{{"timerId":"a","targetTime":50,"isRunning":false,"saveTimestamp":{0}}},)"
        R"({{"timerId":"a","targetTime":70,"isRunning":false,"saveTimestamp":{0}}},)"
        R"({{"timerId":"b","targetTime":90,"isRunning":false,"saveTimestamp":{0}}}]}})",
        now));
    TimerManager& timers = Boot();
    EXPECT_EQ(timers.GetRemainingTime("a"), 50.0f);
    EXPECT_EQ(timers.GetRemainingTime("b"), -1.0f);
    EXPECT_TRUE(h->log().Contains("Failed to load timers: "));
}

TEST_F(TimerManagerTest, FilesPastTheLimitsAreRefusedWithOneLine) {
    // This text stops after the key "x", so each case can finish it differently. The entry itself
    // would load, which means a missing "a" is due to the limit alone.
    const std::string timer = fmt::format(
        R"({{"Items":[{{"timerId":"a","targetTime":50,"isRunning":false,"saveTimestamp":{},"x":)",
        clock.UtcTicks());
    const std::string valid = timer + "0}]}";
    const struct {
        // The first case hangs 40000 nested objects on "x". The second pads valid JSON with spaces
        // to 1048577 bytes, one more than allowed.
        std::string text;
        const char* logged;
    } cases[] = {
        {timer + hostile::NestedObjects(40000) + "}]}", "nests deeper than 64 levels"},
        {valid + std::string((1u << 20) + 1 - valid.size(), ' '), "more than the 1048576 allowed"},
    };
    for (const auto& c : cases) {
        h.Restart();
        WriteTimersFile(c.text);
        TimerManager& timers = Boot();
        EXPECT_TRUE(h->log().Contains("Failed to load timers: ")) << c.logged;
        EXPECT_TRUE(h->log().Contains(c.logged)) << c.logged;
        EXPECT_EQ(timers.GetRemainingTime("a"), -1.0f) << c.logged;
    }
}

// Opening a FIFO for reading normally blocks until a writer appears, which would hang the start of
// the game. After the refusal the manager must still take new timers.
TEST_F(TimerManagerTest, AFifoInPlaceOfTheFileIsRefusedWithoutWaiting) {
    ASSERT_TRUE(hostile::MakeFifo(TimersFile()));
    hostile::FifoWatchdog watchdog(TimersFile());
    TimerManager& timers = Boot();
    EXPECT_FALSE(watchdog.Fired()) << "loading waited on the FIFO";
    EXPECT_TRUE(h->log().Contains("Failed to load timers: "));
    EXPECT_TRUE(h->log().Contains("not a regular file"));
    timers.SetTimer("t", 30.0f);
    EXPECT_EQ(timers.GetRemainingTime("t"), 30.0f);
}

// A file that is there but cannot be opened may open at the next start: it is left as it
// is, the timers of this run count in memory, and nothing is saved over it.
TEST_F(TimerManagerTest, AFileThatCannotBeOpenedIsLeftAloneAndTimersRunInMemory) {
    const int64_t now = clock.UtcTicks();
    const std::string saved = fmt::format(
        R"({{"Items":[{{"timerId":"a","targetTime":50,"isRunning":false,"saveTimestamp":{}}}]}})",
        now);
    WriteTimersFile(saved);
    {
        const fs::path path = TimersFile();
        engine::ScopedFileFaults denied(
            {.openForRead = [path](const fs::path& p) { return p == path ? EACCES : 0; }});
        TimerManager& timers = Boot();
        EXPECT_EQ(timers.GetRemainingTime("a"), -1.0f);
        timers.SetTimer("t", 30.0f);
        h->RunFor(1.0f);
        EXPECT_NEAR(timers.GetRemainingTime("t"), 29.0f, 0.05f) << "counting in memory";
        timers.SaveTimers();
        h->engine().NotifyPause(true);
        h->RunFrames(1);
        int lines = 0;
        for (const auto& r : h->log().Records())
            lines += r.message.find("timers") != std::string::npos;
        EXPECT_EQ(lines, 1) << "one line says why";
    }
    EXPECT_EQ(engine::ReadFileText(TimersFile()), saved);
    h.Restart();  // the quit saves nothing over it either
    EXPECT_EQ(engine::ReadFileText(TimersFile()), saved);
    EXPECT_FALSE(fs::exists(h.dataDir() / "timers.json.corrupt"));
    EXPECT_EQ(Boot().GetRemainingTime("a"), 50.0f) << "it reads once it opens";
}

// A file that is no timers file is kept aside (never overwritten, numbered copies), and the
// line that says so quotes nothing of it.
TEST_F(TimerManagerTest, AGarbageFileIsSetAsideAndTheNextSaveStartsAFreshOne) {
    const std::string cases[] = {
        "hunter2 garbage",
        R"({"Items":[{"timerId":"hunter2",)",
        R"({"Items":[{"timerId":"hunter2","targetTime":"soon"}]})",
        R"({"hunter2":[]})",
        R"({"Items":[{"timerId":"hunter2","x":)" + hostile::NestedObjects(100) + "}]}",
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        h.Restart();
        WriteTimersFile(cases[i]);
        TimerManager& timers = Boot();
        const fs::path aside =
            h.dataDir() / ("timers.json.corrupt" + (i == 0 ? "" : "." + std::to_string(i)));
        EXPECT_EQ(engine::ReadFileText(aside), cases[i]);
        EXPECT_FALSE(h->log().Contains("hunter2"));
        EXPECT_TRUE(h->log().Contains("moved aside as " + aside.filename().string()));
        timers.SetTimer("t", 30.0f);
        timers.SaveTimers();
        const auto json = engine::json::Parse(engine::ReadFileText(TimersFile()).value());
        ASSERT_TRUE(json);
        EXPECT_EQ((*json)["Items"][0]["timerId"], "t");
    }
}

TEST_F(TimerManagerTest, SavesThatKeepFailingAreOneLineUntilOneWorks) {
    TimerManager& timers = Boot();
    timers.SetTimer("t", 30.0f);
    auto lines = [&](const std::string& part) {
        int n = 0;
        for (const auto& r : h->log().Records()) n += r.message.find(part) != std::string::npos;
        return n;
    };
    for (int round = 1; round <= 2; ++round) {
        {
            engine::ScopedFileFaults full({.write = [](const fs::path&) { return ENOSPC; }});
            for (int i = 0; i < 5; ++i) timers.SaveTimers();
        }
        EXPECT_EQ(lines("Failed to save timers: "), round);
        timers.SaveTimers();
        EXPECT_EQ(lines("timers are saved again"), round);
    }
}

TEST_F(TimerManagerTest, AFailedSaveLeavesThePreviousFile) {
    TimerManager& timers = Boot();
    timers.SetTimer("t", 30.0f);
    timers.SaveTimers();
    const std::string before = engine::ReadFileText(TimersFile()).value();
    engine::ScopedFileFaults diskFull({.write = [](const fs::path&) { return ENOSPC; }});
    timers.SetTimer("t", 10.0f);
    timers.SaveTimers();
    EXPECT_TRUE(h->log().Contains("Failed to save timers: "));
    EXPECT_EQ(engine::ReadFileText(TimersFile()).value(), before);
}

}  // namespace
