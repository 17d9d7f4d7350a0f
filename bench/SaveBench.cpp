// Persistence costs: the player record to bytes and back, a whole save (record file and
// slot index, each written atomically and synced), a load from the disk, and a durable
// preference write.

#include "Frame/03_System/01_Save/SaveManager.h"
#include "Scripts/PlayerDataFormat.h"
#include "engine/platform/Prefs.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>

namespace {

using namespace VeskStudio::Frame::_03_System::_01_Save;

/// A record well past what a long-time player reaches: 40 bracelets, 30 workshop
/// bracelets of 12 beads, 60 bead kinds.
std::shared_ptr<PlayerData> FullRecord() {
    auto d = std::make_shared<PlayerData>();
    d->Init();
    for (int i = 1; i <= 40; ++i)
        d->GetOrCreateUnlockStatus(std::to_string(i))->CurrentExp = i * 100;
    for (int i = 1; i <= 30; ++i) {
        auto diy = d->GetDiyScData(i);
        for (int s = 0; s < 12; ++s) {
            auto place = std::make_shared<DiyScSlotPlaceDta>();
            place->id = s;
            place->slotPosition = s;
            diy->DiyBallObjects.push_back(place);
        }
        diy->CompleteMaking();
    }
    for (int i = 0; i < 60; ++i) d->GetBallData(i, "bead " + std::to_string(i))->currentNum = i;
    d->ShopBallRefreshData->lastShopBallRefreshID = {1, 2, 3};
    return d;
}

std::vector<uint8_t> Encode(const PlayerData& d) {
    return engine::nrbf::Writer::Write(SaveFormat<PlayerData>::Write(d)).value();
}

void BM_EncodePlayerRecord(benchmark::State& state) {
    const auto record = FullRecord();
    size_t bytes = 0;
    for (auto _ : state) {
        auto encoded = Encode(*record);
        bytes = encoded.size();
        benchmark::DoNotOptimize(encoded);
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_EncodePlayerRecord);

void BM_DecodePlayerRecord(benchmark::State& state) {
    const auto bytes = Encode(*FullRecord());
    for (auto _ : state) {
        std::string error;
        auto graph = engine::nrbf::Reader::Read(
            bytes, {SaveFormat<PlayerData>::ExpectedClasses(), {}}, &error);
        auto record = SaveFormat<PlayerData>::Read(*graph, error);
        benchmark::DoNotOptimize(record);
    }
}
BENCHMARK(BM_DecodePlayerRecord);

/// What SavePlayerData costs: encode, the record file and the slot index, each replaced
/// atomically with a sync of the file and of its directory. The syncs wait on the disk,
/// so wall time is far above CPU time here.
void BM_SavePlayerData(benchmark::State& state) {
    engine::testing::Harness h;
    SaveManager::Reset();
    SaveManager::CreateSaveSlot();
    const auto record = FullRecord();
    for (auto _ : state) SaveManager::SaveObject(record, 0);
    SaveManager::Reset();
}
BENCHMARK(BM_SavePlayerData)->Unit(benchmark::kMicrosecond)->UseRealTime();

/// A load through the save system that misses the cache, as at start-up: read the file,
/// decode, map, cache. The index is read outside the timing.
void BM_LoadPlayerData(benchmark::State& state) {
    engine::testing::Harness h;
    SaveManager::Reset();
    SaveManager::CreateSaveSlot();
    SaveManager::SaveObject(FullRecord(), 0);
    for (auto _ : state) {
        state.PauseTiming();
        SaveManager::Reset();  // drops the cache
        SaveManager::GetAllSaveSlots();
        state.ResumeTiming();
        auto record = SaveManager::LoadObject<PlayerData>(0);
        if (!record) state.SkipWithError("the record did not load");
        benchmark::DoNotOptimize(record);
    }
    SaveManager::Reset();
}
BENCHMARK(BM_LoadPlayerData)->Unit(benchmark::kMicrosecond);

/// One durable preference write (its own committed transaction).
void BM_PrefsWrite(benchmark::State& state) {
    engine::testing::Harness h;
    int n = 0;
    for (auto _ : state) engine::Prefs::SetString("LoginStatus", (n++ & 1) ? "LoginSuccess" : "");
}
BENCHMARK(BM_PrefsWrite)->Unit(benchmark::kMicrosecond);

void BM_PrefsRead(benchmark::State& state) {
    engine::testing::Harness h;
    engine::Prefs::SetString("LoginStatus", "LoginSuccess");
    for (auto _ : state) benchmark::DoNotOptimize(engine::Prefs::GetString("LoginStatus"));
}
BENCHMARK(BM_PrefsRead)->Unit(benchmark::kMicrosecond);

}  // namespace
