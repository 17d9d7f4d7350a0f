#include "SaveTool.h"

#include "Frame/03_System/01_Save/DataManager.h"
#include "Frame/03_System/01_Save/SaveFileReader.h"
#include "Frame/03_System/01_Save/SaveManager.h"
#include "Frame/03_System/01_Save/SaveSlotManagerData.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerDataFormat.h"
#include "Scripts/PlayerDataJson.h"
#include "engine/serialization/Json.h"
#include "engine/time/InvariantDateText.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::json::Json;
using namespace VeskStudio::Frame::_03_System::_01_Save;

Json ToJson(const SaveSlotManagerData& index) {
    // Starts as an array rather than a null value, so an index without slots still prints as [].
    Json slots = Json::array();
    for (const auto& slot : index.SaveSlotList)
        slots.push_back(
            {{"saveID", slot->saveID},
             {"lastSaveTime", engine::InvariantDateText::FormatFull(slot->lastSaveTime)}});
    return {{"currID", index.currID}, {"SaveSlotList", slots}};
}

Json ToJson(const PlayerData& record) {
    Json j = PlayerDataJson::ToJson(record);
    // Only what the file holds: the daily reward's computed results are not stored.
    if (Json& daily = j["dailyRewardData"]; daily.is_object()) {
        // Erasing by key does nothing when the key is absent, but throws on a value that is not an
        // object, hence the test above.
        daily.erase("NormalRewardResult");
        daily.erase("SpecialRewardResult");
    }
    return j;
}

Json ToJson(const PlayerSetting& s) {
    return {{"isBGMOn", s.isBGMOn},
            {"isSFXOn", s.isSFXOn},
            {"isVibrationOn", s.isVibrationOn},
            {"versionCode", s.versionCode}};
}

// What came of reading one file. `record` stays null unless the reader handed back an object, and
// `name` serves both as the label in reports and, joined to the data directory again, as the path
// for finding set-aside copies.
struct FileResult {
    std::string name;  ///< relative to the data directory, '/'-separated
    SaveFileStatus status = SaveFileStatus::Missing;
    std::string error;
    Json record;
};

// T picks the reader and, by overload, the ToJson that flattens the result, so a new record type
// needs its own ToJson here. The conversion depends on whether an object came back, not on the
// status.
template <class T>
FileResult Read(const fs::path& dir, const fs::path& relative) {
    FileResult result;
    result.name = relative.generic_string();
    std::shared_ptr<T> record;
    result.status = ReadSaveFile<T>(dir / relative, record, result.error);
    if (record) result.record = ToJson(*record);
    return result;
}

fs::path BackupOf(const fs::path& relative) {
    fs::path backup = relative;
    // += appends to the file name itself; /= would make the suffix a path component below the
    // file.
    backup += SaveManager::backupSuffix;
    return backup;
}

/// A file the game reads at start-up and the copy the game keeps of it.
struct RecordFiles {
    FileResult main;
    FileResult backup;
};

template <class T>
RecordFiles ReadWithBackup(const fs::path& dir, const fs::path& relative) {
    return {Read<T>(dir, relative), Read<T>(dir, BackupOf(relative))};
}

/// The files the game reads at start-up, in that order, by the names the save code uses.
std::vector<RecordFiles> ReadAllWithBackups(const fs::path& dir) {
    const fs::path saveDir = SaveManager::saveDirName;
    const fs::path slotDir = saveDir / std::to_string(GameDataManager::PlayerDataSaveID);
    return {
        ReadWithBackup<SaveSlotManagerData>(dir, saveDir / SaveManager::slotIndexFileName),
        ReadWithBackup<PlayerData>(dir, slotDir / SaveFormat<PlayerData>::ClassName),
        ReadWithBackup<PlayerSetting>(
            dir, fs::path(SaveManager::settingDirName) / DataManager::settingFileName),
    };
}

// Keeps the main files only. The backups are read too and their results dropped. Moving out of the
// list is fine because it is a temporary that lives until the loop ends.
std::vector<FileResult> ReadAll(const fs::path& dir) {
    std::vector<FileResult> files;
    for (RecordFiles& record : ReadAllWithBackups(dir)) files.push_back(std::move(record.main));
    return files;
}

std::string Describe(const FileResult& file) {
    if (file.status == SaveFileStatus::Ok) return file.name + ": ok";
    return file.name + ": " + std::string(SaveFileStatusName(file.status)) + ": " + file.error;
}

}  // namespace

int DumpDataDirectory(const fs::path& dir, std::ostream& out, std::ostream& err) {
    Json dump = Json::object();
    int failed = 0;
    for (FileResult& file : ReadAll(dir)) {
        if (file.status != SaveFileStatus::Ok) {
            err << "savetool: " << Describe(file) << '\n';
            ++failed;
        }
        // Runs for failed files as well, so their key stays in the output with a null value.
        dump[file.name] = std::move(file.record);
    }
    // With `replace`, bytes that are not valid UTF-8 come out as the replacement character; the
    // default handler would throw and lose the whole dump.
    out << dump.dump(2, ' ', false, Json::error_handler_t::replace) << '\n';
    return failed ? 1 : 0;
}

/// Copies the game moved aside because they could not be read: "<name>.corrupt[.N]".
void ListSetAside(const fs::path& dir, const std::string& name, std::ostream& out) {
    const fs::path file = dir / name;
    // The prefix holds the full file name, so for a main file "X" it is "X.corrupt", which does
    // not match "X.bak.corrupt". The separate calls for main file and backup therefore list no
    // copy twice.
    const std::string prefix = file.filename().string() + ".corrupt";
    std::vector<std::string> kept;
    // With an error code, a folder that cannot be opened gives an empty range instead of an
    // exception, so nothing is listed for it.
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path(), ec))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            kept.push_back(fs::path(name)
                               .parent_path()
                               .append(entry.path().filename().string())
                               .generic_string());
    // Directory order is unspecified, so sorting keeps the output stable. It is text order:
    // ".corrupt.10" comes before ".corrupt.2".
    std::sort(kept.begin(), kept.end());
    for (const std::string& k : kept) out << k << ": set aside by the game, unreadable\n";
}

/// A backup that is not there yet is normal (the file was saved once at most).
std::string DescribeBackup(const FileResult& backup) {
    if (backup.status == SaveFileStatus::Missing) return backup.name + ": none kept yet";
    return Describe(backup);
}

/// A line when the slot index that reads has no slot for the player record (the game puts
/// the slot back at its next start and reads whatever the slot's folder holds).
void DescribePlayerSlot(const RecordFiles& index, std::ostream& out) {
    const FileResult& readable =
        index.main.status == SaveFileStatus::Ok ? index.main : index.backup;
    if (readable.status != SaveFileStatus::Ok) return;
    std::string listed;
    for (const Json& slot : readable.record.at("SaveSlotList")) {
        const int32_t id = slot.at("saveID").get<int32_t>();
        if (id == GameDataManager::PlayerDataSaveID) return;
        listed += (listed.empty() ? "" : ", ") + std::to_string(id);
    }
    out << readable.name << ": no slot " << GameDataManager::PlayerDataSaveID
        << ", the player record's (slots listed: " << (listed.empty() ? "none" : listed)
        << "); the game puts it back at its next start\n";
}

int CheckDataDirectory(const fs::path& dir, std::ostream& out, std::ostream& err) {
    std::vector<std::string> failed;
    int files = 0;
    const std::vector<RecordFiles> records = ReadAllWithBackups(dir);
    for (const RecordFiles& record : records) {
        out << Describe(record.main) << '\n';
        out << DescribeBackup(record.backup) << '\n';
        if (&record == &records.front()) DescribePlayerSlot(record, out);
        ListSetAside(dir, record.main.name, out);
        ListSetAside(dir, record.backup.name, out);
        files += 2;
        if (record.main.status != SaveFileStatus::Ok) failed.push_back(record.main.name);
        if (record.backup.status != SaveFileStatus::Ok &&
            record.backup.status != SaveFileStatus::Missing)
            failed.push_back(record.backup.name);
    }
    if (failed.empty()) return 0;
    err << "savetool: " << failed.size() << " of " << files << " files cannot be read:";
    for (const std::string& name : failed) err << ' ' << name;
    err << '\n';
    return 1;
}
