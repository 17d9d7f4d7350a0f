/*
 * Builds sample save records with fixed values, encodes records to bytes and decodes them again,
 * and flattens them into plain text. A record can go through BytesOf and RecordOf, and comparing
 * the Describe text of both ends then shows which field changed. The byte functions are templates
 * that work for a type with a SaveFormat, which supplies the conversion to and from the object
 * graph.
 */
#pragma once
// Records with every kind of field filled (lists, nulls, Chinese text, fractions, dates of
// both kinds), and a text that describes a record field by field: what the save-format
// tests write, and how they compare what another reader made of it.

#include "Frame/03_System/01_Save/SaveSlotManagerData.h"
#include "Frame/03_System/01_Save/SettingsData.h"
#include "Scripts/PlayerDataFormat.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/serialization/NrbfWriter.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sample_records {

using namespace VeskStudio::Frame::_03_System::_01_Save;

// Spelled with a capital, as .NET prints a Boolean.
inline std::string B(bool b) {
    return b ? "True" : "False";
}

// Writes one "name=value" line per field in a fixed order, so a difference between two texts
// points at the field. Lists give one line per element and none when empty. List elements must not
// be null, as they are dereferenced unchecked; only the shop and daily records may be missing.
inline std::string Describe(const PlayerData& d) {
    std::string s;
    auto line = [&](const std::string& text) { s += text + "\n"; };
    line(fmt::format("HighestScore={}", d.HighestScore));
    line(fmt::format("lastPlayScore={}", d.lastPlayScore));
    line("currentScId=" + d.currentScId);
    // The float takes its text from the JSON module, as the volumes in the settings do, so equal
    // values read the same in both.
    line("currentScUnlockProgress=" + engine::json::ShortestText(d.currentScUnlockProgress));
    line(fmt::format("ballCoins={}", d.ballCoins));
    for (const auto& u : d.Unlocks)
        line(fmt::format("Unlock={}|{}|{}", u->Id, u->CurrentExp, B(u->Unlocked)));
    for (const auto& x : d.DiyScDatas) {
        // Each bead becomes "id:slot" and the beads are joined by commas, for example
        // "100:0,101:1". With no beads the last part of the line is empty.
        std::vector<std::string> places;
        for (const auto& p : x->DiyBallObjects)
            places.push_back(fmt::format("{}:{}", p->id, p->slotPosition));
        line(fmt::format("Diy={}|{}|{}|{}|{}|{}", x->id, B(x->isUnderWork), B(x->isMaking),
                         B(x->isFinished), B(x->hasNotified), fmt::join(places, ",")));
    }
    for (const auto& b : d.BallDatas)
        line(fmt::format("Ball={}|{}|{}", b->id, b->ballName, b->currentNum));
    // A missing record gets its own marker, so it cannot be mistaken for one that is there with
    // empty fields.
    if (!d.ShopBallRefreshData)
        line("Shop=<null>");
    else
        line(fmt::format("Shop={}|{}|{}", d.ShopBallRefreshData->LastRefreshDate,
                         B(d.ShopBallRefreshData->canRefresh),
                         fmt::join(d.ShopBallRefreshData->lastShopBallRefreshID, ",")));
    line("lastPCEditorText=" + d.lastPCEditorText);
    if (!d.dailyRewardData)
        line("Daily=<null>");
    else
        line(fmt::format("Daily={}|{}|{}", d.dailyRewardData->LastClaimDate,
                         d.dailyRewardData->ClaimedCountToday,
                         d.dailyRewardData->specialClaimCount));
    line(fmt::format("booster001={}", d.booster001));
    line("IsMakingDiySC=" + B(d.IsMakingDiySC));
    line(fmt::format("booster002={}", d.booster002));
    line(fmt::format("booster003={}", d.booster003));
    line("isGetStaterPack=" + B(d.isGetStaterPack));
    return s;
}

inline std::string Describe(const SaveSlotManagerData& m) {
    std::string s = fmt::format("currID={}\n", m.currID);
    // The kind is written beside the ticks, because two times with equal ticks but different kinds
    // would otherwise look the same.
    for (const auto& slot : m.SaveSlotList)
        s += fmt::format("Slot={}|{}|{}\n", slot->saveID, slot->lastSaveTime.Ticks(),
                         static_cast<int>(slot->lastSaveTime.Kind()));
    return s;
}

inline std::string Describe(const PlayerSetting& p) {
    return fmt::format("Setting={}|{}|{}|{}\n", B(p.isBGMOn), B(p.isSFXOn), B(p.isVibrationOn),
                       p.versionCode);
}

inline std::string Describe(const SettingsData& s) {
    return fmt::format("Settings={}|{}|{}|{}|{}\n", engine::json::ShortestText(s.CurrBgmVolume),
                       engine::json::ShortestText(s.CurrSfxVolume), B(s.IsVibrateOn),
                       static_cast<int>(s.CurrentLanguageType), B(s.isChangeLanguage));
}

// Init has to run first: the lines after it write straight through the shop and daily pointers.
inline std::shared_ptr<PlayerData> OurPlayer() {
    auto d = std::make_shared<PlayerData>();
    d->Init();
    // Fixed texts replace whatever Init left in the two date fields, so these do not vary from run
    // to run.
    d->ShopBallRefreshData->LastRefreshDate = "Friday, 18 December 2026 14:05:09";
    d->dailyRewardData->LastClaimDate = "Wednesday, 23 December 2026 08:00:00";
    d->HighestScore = 4321;
    d->currentScId = "3";
    // 0.35 has no exact binary form, so a reader or writer that rounds differently shows up here.
    d->currentScUnlockProgress = 0.35f;
    d->GetOrCreateUnlockStatus("1")->Unlocked = true;
    d->GetOrCreateUnlockStatus("2")->CurrentExp = 150;
    auto diy = d->GetDiyScData(1);
    // Twelve beads with ids 100 to 111 in slots 0 to 11; id and slot differ, so swapping the two
    // would be noticed.
    for (int i = 0; i < 12; ++i) {
        auto p = std::make_shared<DiyScSlotPlaceDta>();
        p->id = 100 + i;
        p->slotPosition = i;
        diy->DiyBallObjects.push_back(p);
    }
    diy->StartMaking();
    d->GetDiyScData(2);  // an empty bead list beside a full one
    d->GetBallData(7, "玛瑙")->currentNum = 10;
    // The 1 appears twice and the numbers are unsorted, so a reader that sorts or drops duplicates
    // gives a different text.
    d->ShopBallRefreshData->lastShopBallRefreshID = {3, 1, 4, 1, 5};
    d->lastPCEditorText = "生日快乐";
    d->dailyRewardData->specialClaimCount = 3;
    d->booster003 = 2;
    d->isGetStaterPack = true;
    return d;
}

// The slot ids 0 and 4 leave a gap and the current id 5 matches neither, so ids cannot be confused
// with list positions.
inline std::shared_ptr<SaveSlotManagerData> OurSlots() {
    auto m = std::make_shared<SaveSlotManagerData>();
    m->currID = 5;
    m->SaveSlotList.push_back(std::make_shared<SaveSlot>(
        0, engine::DateTime(639'336'315'090'000'000, engine::DateTimeKind::Local)));
    // This time lies 1,234,567 ticks after the first one, which is 0.1234567 s at 100 ns a tick.
    // Losing anything below a second, or the UTC kind, would change the description.
    m->SaveSlotList.push_back(std::make_shared<SaveSlot>(
        4, engine::DateTime(639'336'315'091'234'567, engine::DateTimeKind::Utc)));
    return m;
}

inline PlayerSetting OurSetting() {
    PlayerSetting s;
    s.isSFXOn = false;
    s.versionCode = "1.0.11";
    return s;
}

// Both volumes are exact in binary, unlike the player's unlock progress.
inline SettingsData OurSettingsData() {
    SettingsData s;
    s.CurrBgmVolume = 0.75f;
    s.CurrSfxVolume = 0.25f;
    s.CurrentLanguageType = VeskStudio::Frame::_02_Manager::LanguageType::ChineseTraditional;
    s.isChangeLanguage = true;
    return s;
}

/// The sample records' files as written on the processor that first wrote them; every other
/// processor must write the same bytes and read these back.
inline std::filesystem::path PinnedBytesDir() {
    // The build must define the macro as a string literal; the path starts from the source
    // directory it names.
    return std::filesystem::path(BEADMERGE_SOURCE_DIR) / "tests" / "data" / "save-bytes";
}

// Works in two steps: SaveFormat turns the record into an object graph and the writer encodes
// that. An empty result means the writer failed.
template <class T>
std::optional<std::vector<uint8_t>> BytesOf(const T& record, std::string* error) {
    return engine::nrbf::Writer::Write(SaveFormat<T>::Write(record), error);
}

// The reverse of BytesOf. The reader is given the classes the format expects, and SaveFormat then
// builds the record from the graph.
template <class T>
std::shared_ptr<T> RecordOf(const std::vector<uint8_t>& bytes, std::string& error) {
    const auto graph =
        engine::nrbf::Reader::Read(bytes, {SaveFormat<T>::ExpectedClasses(), {}}, &error);
    // Null comes back when the bytes give no graph, so SaveFormat never sees a missing one.
    return graph ? SaveFormat<T>::Read(*graph, error) : nullptr;
}

}  // namespace sample_records
