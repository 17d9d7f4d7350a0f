#include "Frame/03_System/01_Save/SaveManager.h"

#include "Frame/03_System/01_Save/OrderbyUpdateTimeComparer.h"
#include "engine/io/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/time/Clock.h"

#include <charconv>

namespace VeskStudio::Frame::_03_System::_01_Save {

namespace fs = std::filesystem;
using engine::Log;

namespace {
/// A slot folder's number, when the name is one.
std::optional<int32_t> SlotNumber(const std::string& name) {
    int32_t n = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    // Overflow and non-digits fail here: "99999999999" sets ec, and "12a" stops before the end of
    // the name.
    if (ec != std::errc() || end != name.data() + name.size() || n < 0 || name.empty())
        return std::nullopt;
    // Only the spelling GetSavePath produces counts. "007" parses as 7 but is written back as "7",
    // so that folder is not taken for slot 7.
    if (std::to_string(n) != name) return std::nullopt;
    return n;
}
}  // namespace

// ---- state -----------------------------------------------------------------------

void SaveManager::EnsureInit() {
    const fs::path dataPath = engine::Application::persistentDataPath();
    // The path is compared on each call, so a changed data directory discards the index and cache
    // of the old one.
    if (initialised_ && dataPath == dataPath_) return;
    Reset();
    initialised_ = true;
    dataPath_ = dataPath;
    saveDirPath_ = dataPath / saveDirName;
    settingDirPath_ = dataPath / settingDirName;
    for (const fs::path& dir : {saveDirPath_, settingDirPath_})
        if (engine::IoStatus status = engine::CreateDirectories(dir); !status)
            Log::Error("VeskFramework: {}", status.message);
    LoadIndex();
}

// The paths stay as they are; clearing initialised_ is what makes EnsureInit set them again.
// Objects already handed out live on with their holders, but later loads build new ones, so
// changes are no longer shared between the two.
void SaveManager::Reset() {
    initialised_ = false;
    saveSlotManagerData.reset();
    cacheDic.clear();
    readErrors_.clear();
    loadReports_.clear();
    failingWrites_.clear();
}

const fs::path& SaveManager::saveDirPath() {
    EnsureInit();
    return saveDirPath_;
}

const fs::path& SaveManager::settingDirPath() {
    EnsureInit();
    return settingDirPath_;
}

void SaveManager::LoadIndex() {
    // Taken before anything is moved: SetAside below may rename the file, and the rebuild warning
    // still needs to know that there was one.
    const bool exists = engine::FileExists(saveDirPath_ / slotIndexFileName);
    saveSlotManagerData = ReadRecord<SaveSlotManagerData>(saveDirPath_, slotIndexFileName);
    if (saveSlotManagerData) {
        // An index can be loaded while its own file is corrupt, because ReadRecord fell back to
        // the backup. The bad file is then moved aside.
        if (LastReadStatus(saveDirPath_ / slotIndexFileName) == SaveFileStatus::Corrupt)
            SetAside(saveDirPath_ / slotIndexFileName, "no slot index in it");
        return;
    }
    // An unreadable index stays in place, since SetAside declines to move it. MayReplace then also
    // refuses the SaveIndex below, so the rebuilt index lives in memory only.
    if (exists) SetAside(saveDirPath_ / slotIndexFileName, "no slot index in it");
    // An index that is gone or unreadable must not make the slots look unused: a fresh
    // empty index would hand out slot 0 again and the next save would replace its record.
    saveSlotManagerData = RebuildIndex();
    if (exists || !saveSlotManagerData->SaveSlotList.empty())
        Log::Warning("VeskFramework: slot index rebuilt from {} slot folders",
                     saveSlotManagerData->SaveSlotList.size());
    SaveIndex();
}

// Recovers slot numbers from folder names alone, so a slot that never got a folder is not found,
// and the slots are stamped with the current time.
std::shared_ptr<SaveSlotManagerData> SaveManager::RebuildIndex() {
    auto index = std::make_shared<SaveSlotManagerData>();
    std::vector<int32_t> numbers;
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(saveDirPath_, ec))
        if (entry.is_directory(ec))
            if (auto n = SlotNumber(entry.path().filename().string())) numbers.push_back(*n);
    // Directory iteration has no defined order. Sorting restores ascending numbers, which
    // GetAllSaveSlotsByCreateTime relies on, and puts the highest last for currID.
    std::sort(numbers.begin(), numbers.end());
    for (int32_t n : numbers)
        index->SaveSlotList.push_back(std::make_shared<SaveSlot>(n, engine::Clock::Now()));
    // One past the highest folder, not the count: folders 0, 2 and 5 give 6, so no existing folder
    // is handed out as a new slot.
    index->currID = numbers.empty() ? 0 : numbers.back() + 1;
    return index;
}

void SaveManager::SaveIndex() {
    // The result is dropped: a failed index write is logged, and the index in memory stays in use
    // until a later save succeeds.
    WriteFile(SaveRecord(saveSlotManagerData), saveDirPath_, slotIndexFileName);
}

// ---- slots -----------------------------------------------------------------------

SaveManager::SlotList& SaveManager::GetAllSaveSlots() {
    EnsureInit();
    // Edits made through this reference reach the disk at the next SaveIndex. Don't keep it across
    // a Reset, which releases the index that owns the list.
    return saveSlotManagerData->SaveSlotList;
}

SaveManager::SlotList SaveManager::GetAllSaveSlotsByCreateTime() {
    const SlotList& slots = GetAllSaveSlots();
    // No times are compared. New slots are appended at the end of the index, so reversing a copy
    // puts the newest first.
    return SlotList(slots.rbegin(), slots.rend());
}

SaveManager::SlotList SaveManager::GetAllSaveSlotsByUpdateTime() {
    SlotList slots = GetAllSaveSlots();
    std::stable_sort(slots.begin(), slots.end(), OrderbyUpdateTimeComparer());
    return slots;
}

std::shared_ptr<SaveSlot> SaveManager::GetSaveSlot(int32_t id) {
    for (const auto& slot : GetAllSaveSlots())
        if (slot->saveID == id) return slot;
    return nullptr;
}

std::shared_ptr<SaveSlot> SaveManager::CreateSaveSlot() {
    EnsureInit();
    auto slot = std::make_shared<SaveSlot>(saveSlotManagerData->currID, engine::Clock::Now());
    saveSlotManagerData->SaveSlotList.push_back(slot);
    // DeleteSaveSlot never lowers currID: with slots 0 to 2, deleting 2 still makes the next one
    // 3. The slot's folder is not made here but by the first save or load that needs it.
    saveSlotManagerData->currID += 1;
    SaveIndex();
    return slot;
}

std::shared_ptr<SaveSlot> SaveManager::RestoreSaveSlot(int32_t saveID) {
    if (std::shared_ptr<SaveSlot> slot = GetSaveSlot(saveID)) return slot;
    auto slot = std::make_shared<SaveSlot>(saveID, engine::Clock::Now());
    SlotList& slots = saveSlotManagerData->SaveSlotList;
    slots.insert(std::find_if(slots.begin(), slots.end(),
                              [saveID](const auto& s) { return s->saveID > saveID; }),
                 slot);
    saveSlotManagerData->currID = std::max(saveSlotManagerData->currID, saveID + 1);
    SaveIndex();
    return slot;
}

void SaveManager::DeleteSaveSlot(int32_t saveID) {
    // Has to come before the erase below, since GetSavePath throws for a slot that is not in the
    // index. It also makes sure the index is loaded.
    if (std::optional<fs::path> folder = GetSavePath(saveID, false)) {
        std::error_code ec;
        fs::remove_all(*folder, ec);
        if (ec) Log::Error("VeskFramework: cannot delete {}: {}", folder->string(), ec.message());
    }
    // Runs even when the folder is missing or could not be removed.
    std::erase_if(saveSlotManagerData->SaveSlotList,
                  [saveID](const auto& slot) { return slot->saveID == saveID; });
    RemoveCache(saveID);
    SaveIndex();
}

std::optional<fs::path> SaveManager::GetSavePath(int32_t saveID, bool createDir, std::string* why) {
    if (!GetSaveSlot(saveID)) throw SaveSlotNotFound();
    const fs::path folder = saveDirPath_ / std::to_string(saveID);
    std::error_code ec;
    if (fs::is_directory(folder, ec)) return folder;
    if (!createDir) return std::nullopt;
    if (engine::IoStatus status = engine::CreateDirectories(folder); !status) {
        if (why)
            *why = status.message;
        else
            Log::Error("VeskFramework: {}", status.message);
        return std::nullopt;
    }
    return folder;
}

// ---- records ---------------------------------------------------------------------

bool SaveManager::SaveObject(const SaveRecord& saveObject, int32_t saveID) {
    return SaveObject(saveObject, std::string(UnqualifiedName(saveObject.className())), saveID);
}

bool SaveManager::SaveObject(const SaveRecord& saveObject, const std::string& saveFileName,
                             int32_t saveID) {
    std::string why;
    // Throws for an unknown slot before anything is cached.
    const std::optional<fs::path> folder = GetSavePath(saveID, true, &why);
    // Cached even when the write fails: later loads must get this object, not an old file.
    if (!saveObject.isNull() && IsSafeFileName(saveFileName))
        SetCache(saveID, saveFileName, saveObject.object(), saveObject.type());
    // Noted under the same path WriteFile would use, so the first save that works finds the entry
    // and logs the recovery.
    if (!folder && IsSafeFileName(saveFileName))
        NoteWrite(saveDirPath_ / std::to_string(saveID) / saveFileName, why);
    if (!folder || !WriteFile(saveObject, *folder, saveFileName)) return false;
    // Only a written record moves the update time. The slot can't be null here, as GetSavePath has
    // already found it. A failed index write does not change the result.
    GetSaveSlot(saveID)->UpdateTime(engine::Clock::Now());
    SaveIndex();
    return true;
}

bool SaveManager::SaveSetting(const SaveRecord& saveObject, const std::string& fileName) {
    // settingDirPath_ is set by EnsureInit, and no slot lookup on this route would run it.
    EnsureInit();
    return WriteFile(saveObject, settingDirPath_, fileName);
}

bool SaveManager::IsSafeFileName(const std::string& fileName) {
    // Names come from callers and end up in a path: nothing may climb out of its folder.
    if (fileName.empty() || fileName == "." || fileName == ".." || fileName.size() > 200)
        return false;
    // The explicit length 3 keeps the NUL in the set; built from the literal alone, the string
    // would end before it. Dots inside a name are fine, so "a..b" passes.
    return fileName.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

bool SaveManager::WriteFile(const SaveRecord& saveObject, const fs::path& folder,
                            const std::string& fileName) {
    if (!IsSafeFileName(fileName)) {
        Log::Error("VeskFramework: refused to write the file name '{}'", fileName);
        return false;
    }
    const fs::path path = folder / fileName;
    if (saveObject.isNull()) {
        Log::Error("VeskFramework: nothing to save into {}", path.string());
        return false;
    }
    std::string error;
    // Serialised in full before MayReplace, which may rename files: a record that can't be written
    // leaves the disk untouched.
    const std::optional<std::vector<uint8_t>> bytes =
        engine::nrbf::Writer::Write(saveObject.ToGraph(), &error);
    if (!bytes) {
        Log::Error("VeskFramework: cannot save {}: {}", path.string(), error);
        return false;
    }
    if (!MayReplace(path)) return false;
    // The copy kept is the file as it stood, which MayReplace has just vouched for.
    const fs::path backup =
        LastReadStatus(BackupOf(path)) == SaveFileStatus::Unreadable ? fs::path() : BackupOf(path);
    // `backup` is empty when the last read of the copy was Unreadable; the save goes ahead without
    // naming that copy as a target.
    if (engine::IoStatus status = engine::WriteFileAtomically(path, *bytes, backup); !status) {
        NoteWrite(path, status.message);
        return false;
    }
    NoteWrite(path, "");
    readErrors_.erase(path);  // what failed to read is gone
    if (!backup.empty()) readErrors_.erase(backup);
    return true;
}

bool SaveManager::MayReplace(const fs::path& path) {
    if (LastReadStatus(path) == SaveFileStatus::Unreadable) {
        NoteWrite(path, "it is there but could not be read, so it is not saved over");
        return false;
    }
    // Without this, a file that did not parse would become the new ".bak" and push out a good
    // copy. SetAside also drops the noted failure, so the next save doesn't repeat the move.
    for (const fs::path& file : {path, BackupOf(path)})
        if (LastReadStatus(file) == SaveFileStatus::Corrupt && engine::FileExists(file))
            SetAside(file, "it did not parse");
    return true;
}

void SaveManager::NoteWrite(const fs::path& path, const std::string& failure) {
    if (failure.empty()) {
        // erase returns how many entries it removed, so the line appears only after a noted
        // failure. Three failed saves and then a good one log two lines in all.
        if (failingWrites_.erase(path))
            Log::Info("VeskFramework: {} is saved again", path.string());
        return;
    }
    // One line per failing file, not one per save: a full disk fails every save.
    if (failingWrites_.insert(path).second)
        Log::Error("VeskFramework: cannot save {}: {}", path.string(), failure);
}

SaveFileStatus SaveManager::LastReadStatus(const fs::path& path) {
    const auto known = readErrors_.find(path);
    // Ok means no failure on record; a missing file and a path that was never read give it too.
    return known != readErrors_.end() ? known->second.status : SaveFileStatus::Ok;
}

void SaveManager::NoteRead(const fs::path& path, SaveFileStatus status, const std::string& error) {
    // No line for an absent file: the callers decide what that means.
    if (status == SaveFileStatus::Ok || status == SaveFileStatus::Missing) {
        readErrors_.erase(path);
        return;
    }
    // The newest reason replaces the older one. Unlike failed writes, each failed read logs its
    // own line.
    readErrors_[path] = {status, error};
    Log::Error("VeskFramework: cannot read {}: {}", path.string(), error);
}

bool SaveManager::HasSaveFile(const std::string& saveFileName, int32_t saveID) {
    // Asks without creating the folder. A backup on its own doesn't count, though LoadObject could
    // still load from it.
    const std::optional<fs::path> folder = GetSavePath(saveID, false);
    return folder && IsSafeFileName(saveFileName) && engine::FileExists(*folder / saveFileName);
}

SaveManager::LoadReport SaveManager::GetLoadReport(const std::string& saveFileName,
                                                   int32_t saveID) {
    const std::optional<fs::path> folder = GetSavePath(saveID, false);
    if (!folder) return {};
    // Reports come from ReadRecord alone, so a load answered by the cache, or a save, leaves the
    // earlier one standing.
    const auto known = loadReports_.find(*folder / saveFileName);
    return known != loadReports_.end() ? known->second : LoadReport{};
}

void SaveManager::SetAsideSaveFile(const std::string& saveFileName, int32_t saveID,
                                   const std::string& why) {
    if (!HasSaveFile(saveFileName, saveID)) return;
    SetAside(*GetSavePath(saveID, false) / saveFileName, why);
    // The cached object goes too, so the next load looks at the disk again and, with the file
    // moved, tries its backup.
    if (auto slot = cacheDic.find(saveID); slot != cacheDic.end()) slot->second.erase(saveFileName);
}

void SaveManager::SetAsideSettingFile(const std::string& fileName, const std::string& why) {
    EnsureInit();
    if (!IsSafeFileName(fileName) || !engine::FileExists(settingDirPath_ / fileName)) return;
    SetAside(settingDirPath_ / fileName, why);
}

void SaveManager::SetAside(const fs::path& path, const std::string& fallbackWhy) {
    const auto known = readErrors_.find(path);
    if (known != readErrors_.end() && known->second.status == SaveFileStatus::Unreadable) {
        Log::Warning("VeskFramework: {} could not be read ({}); it is left where it is",
                     path.string(), known->second.why);
        return;
    }
    const std::string why = known != readErrors_.end() ? known->second.why : fallbackWhy;
    if (known != readErrors_.end()) readErrors_.erase(known);
    engine::IoStatus status;
    const std::optional<fs::path> aside = engine::MoveAside(path, ".corrupt", &status);
    if (!aside)
        Log::Error("VeskFramework: {} cannot be read ({}) and cannot be moved aside: {}",
                   path.string(), why, status.message);
    else
        Log::Warning("VeskFramework: {} cannot be read ({}); moved aside as {}", path.string(), why,
                     aside->filename().string());
}

// ---- cache -----------------------------------------------------------------------

std::shared_ptr<void> SaveManager::GetCache(int32_t saveID, const std::string& fileName,
                                            std::type_index type) {
    EnsureInit();
    auto slot = cacheDic.find(saveID);
    if (slot == cacheDic.end()) return nullptr;
    auto entry = slot->second.find(fileName);
    // A different type is a miss. The object is held as void, so this check is what makes the
    // static_pointer_cast in LoadObject valid.
    if (entry == slot->second.end() || entry->second.type != type) return nullptr;
    // May be null: LoadObject caches failed loads as well, but takes null for a miss and reads the
    // disk again.
    return entry->second.object;
}

void SaveManager::SetCache(int32_t saveID, const std::string& fileName,
                           std::shared_ptr<void> object, std::type_index type) {
    // CacheEntry has no default constructor because of its type_index, so the inner map can't be
    // filled through operator[]. An entry of another type under the same name is replaced.
    cacheDic[saveID].insert_or_assign(fileName, CacheEntry{std::move(object), type});
}

// ---- preference store --------------------------------------------------------------

std::string SaveManager::GetString(const std::string& key, const std::string& defaultValue) {
    // The preference calls go straight to engine::Prefs. They need no EnsureInit, belong to no
    // slot and are not affected by Reset.
    return engine::Prefs::GetString(key, defaultValue);
}
void SaveManager::SetString(const std::string& key, const std::string& value) {
    engine::Prefs::SetString(key, value);
}
int32_t SaveManager::GetInt(const std::string& key, int32_t defaultValue) {
    return engine::Prefs::GetInt(key, defaultValue);
}
void SaveManager::SetInt(const std::string& key, int32_t value) {
    engine::Prefs::SetInt(key, value);
}
float SaveManager::GetFloat(const std::string& key, float defaultValue) {
    return engine::Prefs::GetFloat(key, defaultValue);
}
void SaveManager::SetFloat(const std::string& key, float value) {
    engine::Prefs::SetFloat(key, value);
}

}  // namespace VeskStudio::Frame::_03_System::_01_Save
