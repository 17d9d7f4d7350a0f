// Save files are the same bytes on every processor the game runs on: the sample records
// written here must equal the files pinned in tests/data/save-bytes (first written on
// x86-64, and read by .NET in the interop tests), and those files must read back here.
// Set BEADMERGE_PIN_SAVE_BYTES=1 to write the pinned files anew after a deliberate change.

#include "Frame/02_Manager/11_Timer/TimersFile.h"
#include "engine/io/Files.h"
#include "tests/SampleRecords.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

namespace {

using namespace sample_records;
using VeskStudio::Frame::_02_Manager::TimerSaveData;
using VeskStudio::Frame::_02_Manager::TimersFile;
using VeskStudio::Frame::_02_Manager::Wrapper;

// Nothing but the exact value 1 turns this on, so an unset variable, an empty one or 0 leaves the
// pinned files as they are.
bool Repinning() {
    const char* pin = std::getenv("BEADMERGE_PIN_SAVE_BYTES");
    return pin && std::string(pin) == "1";
}

// When pinning anew, our bytes are written first and then read back, so the byte comparison in
// that run is against what was just written. A file that cannot be read gives an empty vector,
// which ExpectPinned reports as missing.
std::vector<uint8_t> Pinned(const std::string& name, const std::vector<uint8_t>& ours) {
    const std::filesystem::path file = PinnedBytesDir() / name;
    if (Repinning()) {
        std::filesystem::create_directories(PinnedBytesDir());
        EXPECT_TRUE(engine::WriteFileAtomically(file, ours));
    }
    return engine::ReadFileBytes(file).value_or(std::vector<uint8_t>{});
}

// Fatal assertions return from this helper alone, so one failing kind does not keep the test from
// checking the others.
template <class T>
void ExpectPinned(const std::string& kind, const T& record) {
    SCOPED_TRACE(kind);
    std::string error;
    const auto ours = BytesOf(record, &error);
    ASSERT_TRUE(ours) << error;
    const std::vector<uint8_t> pinned = Pinned(kind + ".bin", *ours);
    ASSERT_FALSE(pinned.empty()) << "no pinned file for " << kind;
    // Not fatal, so when the bytes differ the pinned file is still read back below, which shows
    // whether old saves load.
    EXPECT_EQ(*ours, pinned) << "this processor writes other bytes than the pinned file";
    // Reads the pinned bytes, not ours, so a writer and reader that changed together cannot hide a
    // break with existing files.
    const auto back = RecordOf<T>(pinned, error);
    ASSERT_NE(back, nullptr) << error;
    EXPECT_EQ(Describe(*back), Describe(record));
}

TEST(SaveBytesTest, EveryRecordIsWrittenAsThePinnedBytesAndReadsThemBack) {
    ExpectPinned("player", *OurPlayer());
    ExpectPinned("player-empty", PlayerData());
    ExpectPinned("slots", *OurSlots());
    ExpectPinned("setting", OurSetting());
    ExpectPinned("settings", OurSettingsData());
}

TEST(SaveBytesTest, TheTimersFileIsThePinnedTextAndParsesBack) {
    Wrapper<TimerSaveData> timers;
    // The values sit at the edges of number formatting: a fraction a float holds exactly, the
    // smallest positive float, one that invites an exponent, a negative timestamp and the largest
    // 64-bit integer, which a double cannot hold exactly. The second id is not ASCII.
    timers.Items.push_back({"makingTimer", 3599.75f, true, 639'336'315'090'000'000});
    timers.Items.push_back({"刷新", std::numeric_limits<float>::denorm_min(), false, -1});
    timers.Items.push_back({"tiny", 1.0e-7f, true, std::numeric_limits<int64_t>::max()});
    const std::string text = TimersFile::ToJson(timers);
    const std::vector<uint8_t> pinned =
        Pinned("timers.json", std::vector<uint8_t>(text.begin(), text.end()));
    EXPECT_EQ(text, std::string(pinned.begin(), pinned.end()));

    Wrapper<TimerSaveData> back;
    std::string error;
    ASSERT_EQ(TimersFile::Parse(text, back, error), TimersFile::Status::Ok) << error;
    ASSERT_EQ(back.Items.size(), timers.Items.size());
    for (size_t i = 0; i < back.Items.size(); ++i) {
        EXPECT_EQ(back.Items[i].timerId, timers.Items[i].timerId);
        // Compared exactly, without a tolerance, so the text must carry enough digits to give back
        // the same float.
        EXPECT_EQ(back.Items[i].targetTime, timers.Items[i].targetTime);
        EXPECT_EQ(back.Items[i].isRunning, timers.Items[i].isRunning);
        EXPECT_EQ(back.Items[i].saveTimestamp, timers.Items[i].saveTimestamp);
    }
}

}  // namespace
