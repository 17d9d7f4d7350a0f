// The player record: defaults, its query operations, and the round trip through its file.

#include "Frame/03_System/01_Save/SaveManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/PlayerDataFormat.h"
#include "Scripts/PlayerDataJson.h"
#include "engine/io/Files.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/time/InvariantDateText.h"
#include "tests/framework/save/SaveTestSupport.h"

#include <gtest/gtest.h>

namespace {

using namespace VeskStudio::Frame::_03_System::_01_Save;
using savetest::Utc;

/// A record with something in every field.
std::shared_ptr<PlayerData> FullRecord() {
    auto d = std::make_shared<PlayerData>();
    d->Init();
    d->HighestScore = 4321;
    d->lastPlayScore = 77;
    d->currentScId = "3";
    d->currentScUnlockProgress = 0.35f;
    d->ballCoins = 12345;
    d->GetOrCreateUnlockStatus("1")->Unlocked = true;
    d->GetOrCreateUnlockStatus("2")->CurrentExp = 150;
    // Twelve placements with distinct ids and positions, so a list that is cut short or reordered
    // shows up after a round trip. The round trip test reads the last one, index 11, directly.
    auto diy = d->GetDiyScData(1);
    for (int i = 0; i < 12; ++i) {
        auto place = std::make_shared<DiyScSlotPlaceDta>();
        place->id = 100 + i;
        place->slotPosition = i;
        diy->DiyBallObjects.push_back(place);
    }
    diy->StartMaking();
    // Asking for record 2 takes record 1 off the desk, so the two entries are saved with different
    // flags.
    d->GetDiyScData(2);
    d->GetBallData(7, "玛瑙")->currentNum = 10;
    // An entry with an empty name and a count of zero has to survive as an entry and not be
    // dropped as blank.
    d->GetBallData(8, "")->currentNum = 0;
    d->ShopBallRefreshData->lastShopBallRefreshID = {3, 1, 4};
    d->ShopBallRefreshData->canRefresh = false;
    // Mixes Chinese characters with an emoji that takes four bytes in UTF-8, so text handling
    // limited to shorter sequences would damage it.
    d->lastPCEditorText = "生日快乐 🎉";
    d->dailyRewardData->ClaimedCountToday = 4;
    d->dailyRewardData->specialClaimCount = 3;
    d->booster001 = 1;
    d->IsMakingDiySC = true;
    d->booster002 = 2;
    d->booster003 = 3;
    d->isGetStaterPack = true;
    return d;
}

void ExpectSameRecord(const PlayerData& a, const PlayerData& b) {
    // The JSON text names every field, so equal texts mean equal records.
    EXPECT_EQ(PlayerDataJson::ToText(a), PlayerDataJson::ToText(b));
}

TEST(PlayerData, ANewRecordHasTheStartingValues) {
    // The hour is chosen so that UTC and local time fall on different days: 22:30 plus 8 hours is
    // 06:30 on the 24th. The shop date is expected in UTC and the claim date in local time, so
    // swapping them fails on the day as well as the hour. The clock has to be in scope before Init
    // reads it.
    engine::ManualClockSource clock(Utc(2026, 12, 23, 22, 30), engine::TimeSpan::FromHours(8));
    engine::ScopedClockSource scope(clock);
    PlayerData d;
    // Construction alone leaves both companion records null. They exist from Init on, so code
    // holding a bare record has to expect null here.
    EXPECT_EQ(d.ShopBallRefreshData, nullptr);
    EXPECT_EQ(d.dailyRewardData, nullptr);
    d.Init();
    EXPECT_EQ(d.ballCoins, 1000);
    EXPECT_EQ(d.currentScId, "1");
    EXPECT_TRUE(d.Unlocks.empty() && d.DiyScDatas.empty() && d.BallDatas.empty());
    EXPECT_EQ(d.booster001 + d.booster002 + d.booster003, 0);
    EXPECT_FALSE(d.isGetStaterPack);
    EXPECT_EQ(d.ShopBallRefreshData->LastRefreshDate, "Wednesday, 23 December 2026 22:30:00")
        << "UTC";
    EXPECT_TRUE(d.ShopBallRefreshData->canRefresh);
    EXPECT_TRUE(d.ShopBallRefreshData->lastShopBallRefreshID.empty());
    EXPECT_EQ(d.dailyRewardData->LastClaimDate, "Thursday, 24 December 2026 06:30:00") << "local";
    EXPECT_EQ(d.dailyRewardData->ClaimedCountToday, 0);
    EXPECT_EQ(d.dailyRewardData->specialClaimCount, 0);
}

TEST(PlayerData, LookupsReturnExistingEntriesOrAppendOne) {
    PlayerData d;
    auto first = d.GetOrCreateUnlockStatus("1");
    EXPECT_EQ(d.GetOrCreateUnlockStatus("1"), first);
    EXPECT_EQ(d.Unlocks.size(), 1u);

    auto ball = d.GetBallData(5, "old name");
    // The id alone is the key. The name is used when the entry is made and ignored on later
    // lookups, so asking again does not rename it.
    EXPECT_EQ(d.GetBallData(5, "new name"), ball);
    EXPECT_EQ(ball->ballName, "old name");

    auto one = d.GetDiyScData(1);
    EXPECT_EQ(one->id, 1);
    EXPECT_TRUE(one->isUnderWork && !one->isMaking && !one->isFinished && !one->hasNotified);
    auto two = d.GetDiyScData(2);
    EXPECT_FALSE(one->isUnderWork);
    EXPECT_TRUE(two->isUnderWork);
    // This lookup changes state too: asking for an existing record clears the desk and does not
    // put the record back on it. Afterwards neither record is under work, whereas creating record
    // 2 above left record 2 there.
    EXPECT_EQ(d.GetDiyScData(1), one);
    EXPECT_FALSE(one->isUnderWork);
    EXPECT_FALSE(two->isUnderWork) << "at most one record is on the desk";
    two->CompleteMaking();
    EXPECT_TRUE(two->isFinished && !two->isMaking && !two->isUnderWork);
}

TEST(PlayerData, RewardResultsGrowWithSpecialClaims) {
    DailyRewardData daily;
    EXPECT_EQ(daily.NormalRewardResult(), 100);
    EXPECT_EQ(daily.SpecialRewardResult(), 500);
    // Three special claims raise both rewards by 15 percent: 100 becomes 115 and 500 becomes 575.
    daily.specialClaimCount = 3;
    EXPECT_EQ(daily.NormalRewardResult(), 115);
    EXPECT_EQ(daily.SpecialRewardResult(), 575);
}

TEST(PlayerData, AFullRecordRoundTripsThroughItsFile) {
    savetest::RestartableHarness h;
    // The slot is created before anything is saved into it. Both the save and the load below name
    // it by index 0.
    SaveManager::CreateSaveSlot();
    const auto saved = FullRecord();
    SaveManager::SaveObject(saved, 0);
    // Restarting between the save and the load is what makes this a test of the file and not of a
    // record still held in memory.
    h.Restart();
    const auto loaded = SaveManager::LoadObject<PlayerData>(0);
    ASSERT_NE(loaded, nullptr);
    ExpectSameRecord(*loaded, *saved);
    // Read straight from the objects, so these two checks do not depend on the JSON text that
    // ExpectSameRecord compares.
    EXPECT_EQ(loaded->DiyScDatas[0]->DiyBallObjects[11]->slotPosition, 11);
    EXPECT_EQ(loaded->lastPCEditorText, "生日快乐 🎉");
}

TEST(PlayerData, ARecordWithoutItsCompanionsRoundTrips) {
    const PlayerData bare;  // constructed, never initialised: both companions null
    const auto bytes = engine::nrbf::Writer::Write(SaveFormat<PlayerData>::Write(bare)).value();
    // The reader is given the classes the format expects, and the record is then built from the
    // graph it returns. The two steps can fail separately, so each result is asserted.
    const auto graph =
        engine::nrbf::Reader::Read(bytes, {SaveFormat<PlayerData>::ExpectedClasses(), {}});
    ASSERT_TRUE(graph);
    std::string error;
    const auto back = SaveFormat<PlayerData>::Read(*graph, error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->ShopBallRefreshData, nullptr);
    EXPECT_EQ(back->dailyRewardData, nullptr);
}

// A build that did not have a field yet wrote records without it; they still load, and
// the field keeps its default.
TEST(PlayerData, ARecordFromABuildWithoutSomeFieldsLoads) {
    // Starts from the full record on purpose. The three members removed below had the values true,
    // 3 and a greeting, so finding the defaults later shows that the absent members were left
    // alone, and booster002 still being 2 shows that the rest was read.
    engine::nrbf::Graph graph = SaveFormat<PlayerData>::Write(*FullRecord());
    auto& root = std::get<engine::nrbf::ClassObject>(*graph.Find(graph.root));
    // Members are taken out of the graph before it is turned into bytes, so the file is well
    // formed and simply describes a class with fewer fields.
    std::erase_if(root.members, [](const engine::nrbf::Member& m) {
        return m.name == "isGetStaterPack" || m.name == "booster003" ||
               m.name == "lastPCEditorText";
    });
    const auto bytes = engine::nrbf::Writer::Write(graph).value();
    std::string error;
    const auto read =
        engine::nrbf::Reader::Read(bytes, {SaveFormat<PlayerData>::ExpectedClasses(), {}}, &error);
    ASSERT_TRUE(read) << error;
    const auto back = SaveFormat<PlayerData>::Read(*read, error);
    ASSERT_TRUE(back) << error;
    EXPECT_FALSE(back->isGetStaterPack);
    EXPECT_EQ(back->booster003, 0);
    EXPECT_EQ(back->lastPCEditorText, "");
    EXPECT_EQ(back->booster002, 2);
}

TEST(PlayerData, AMemberOfTheWrongTypeIsAnError) {
    engine::nrbf::Graph graph = SaveFormat<PlayerData>::Write(PlayerData());
    auto& root = std::get<engine::nrbf::ClassObject>(*graph.Find(graph.root));
    // Type and value are swapped together, so the member agrees with itself and it is the record's
    // reader that must object. The graph goes to that reader directly, without a trip through
    // bytes.
    for (auto& m : root.members)
        if (m.name == "ballCoins")
            m = {"ballCoins", engine::nrbf::TypeInfo::String(), std::string("lots")};
    std::string error;
    // A wrong type gives no record at all, in contrast to a missing member, which falls back to
    // its default. The message names the class, the member and the type found.
    EXPECT_EQ(SaveFormat<PlayerData>::Read(graph, error), nullptr);
    EXPECT_EQ(error, "PlayerData: member ballCoins holds String");
}

TEST(PlayerData, TheJsonCopyKeepsEveryFieldAndWritesTheComputedResults) {
    const auto original = FullRecord();
    const std::string text = PlayerDataJson::ToText(*original);
    EXPECT_NE(text.find(R"("dailyRewardData":{"LastClaimDate":)"), std::string::npos);
    // Both results are worked out from the claim count of 3 and written right after it. The search
    // pins their order as well as their values.
    EXPECT_NE(
        text.find(R"("specialClaimCount":3,"NormalRewardResult":115,"SpecialRewardResult":575})"),
        std::string::npos);
    // The float has to be printed in its short form. Widened to a double first, 0.35f would come
    // out as 0.3499999940395355.
    EXPECT_NE(text.find(R"("currentScUnlockProgress":0.35,)"), std::string::npos);
    std::string error;
    const auto copy = PlayerDataJson::Copy(*original, error);
    ASSERT_NE(copy, nullptr) << error;
    EXPECT_NE(copy, original);
    // Lists of shared pointers could be copied while still pointing at the same entries. Comparing
    // an inner pointer rules that out, as the outer pointers would differ either way.
    EXPECT_NE(copy->Unlocks[0], original->Unlocks[0]) << "a deep copy";
    ExpectSameRecord(*copy, *original);
}

}  // namespace
