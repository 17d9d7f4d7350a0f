#pragma once
// SaveManager: save slots, record files, the record cache and the preference pass-through.
//
//   persistent data directory/
//     saveData/SlotManagerData     the slot index (SaveSlotManagerData)
//     saveData/N/TypeName          one record of slot N, named after its class
//     settingData/fileName         named setting records, outside any slot
//
// Every file is one MS-NRBF stream, replaced whole and atomically on each save (a crash
// leaves the old file or the new one). Loads and saves of slot records go through a cache,
// so every load of a record returns the one live object.
//
// Each save keeps the file it replaces as "<name>.bak" (the previous good copy, same
// format); a load whose file is missing, does not parse or cannot be read reads that copy
// instead, and GetLoadReport says so. A copy that could not be read is never replaced.
//
// Errors: a slot number that is not in the index throws SaveSlotNotFound; file and format
// failures are one log line, and the load gives null; a load never changes the disk. A
// failed save says so (false) and logs once until a save of that file works again; the
// cache keeps the object all the same, since the one in memory is the truth. An owner
// about to replace a record it could not read moves the old file aside first
// (SetAsideSaveFile, SetAsideSettingFile; the index does it itself) as "<name>.corrupt",
// or ".corrupt.1", ".corrupt.2", ... when taken, so what it held is never overwritten; a
// save over a file that did not parse does that itself. A file that is there but could
// not be read (permissions, the disk) is neither moved nor saved over.

#include "Frame/03_System/01_Save/SaveFileReader.h"
#include "Frame/03_System/01_Save/SaveFormat.h"
#include "Frame/03_System/01_Save/SaveRecord.h"
#include "Frame/03_System/01_Save/SaveSlot.h"
#include "Frame/03_System/01_Save/SaveSlotManagerData.h"
#include "engine/core/Log.h"
#include "engine/serialization/Nrbf.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

namespace VeskStudio::Frame::_03_System::_01_Save {

class SaveSlotNotFound : public std::runtime_error {
  public:
    SaveSlotNotFound() : std::runtime_error("VeskFramewokr: SaveID 存档不存在") {}
};

class SaveManager {
  public:
    using SlotList = std::vector<std::shared_ptr<SaveSlot>>;

    static inline const std::string saveDirName = "saveData";
    static inline const std::string settingDirName = "settingData";
    static inline const std::string slotIndexFileName = "SlotManagerData";
    /// Appended to a file's name for the copy kept of it: "PlayerData.bak".
    static inline const std::string backupSuffix = ".bak";

    /// How the last read of a file went.
    struct LoadReport {
        SaveFileStatus status = SaveFileStatus::Missing;        ///< of the file itself
        SaveFileStatus backupStatus = SaveFileStatus::Missing;  ///< of its copy, when tried
        bool fromBackup = false;                                ///< the copy was loaded
    };

    // ---- slots --------------------------------------------------------------------
    /// The live index list itself.
    static SlotList& GetAllSaveSlots();
    /// Newest created first.
    static SlotList GetAllSaveSlotsByCreateTime();
    /// Most recently saved first.
    static SlotList GetAllSaveSlotsByUpdateTime();
    /// Ordered by `orderFunc`'s key, keeping the index order among equal keys.
    template <class T>
    static SlotList GetAllSaveItem(const std::function<T(const SaveSlot&)>& orderFunc,
                                   bool isDescending) {
        SlotList slots = GetAllSaveSlots();
        std::stable_sort(slots.begin(), slots.end(), [&](const auto& a, const auto& b) {
            return isDescending ? orderFunc(*b) < orderFunc(*a) : orderFunc(*a) < orderFunc(*b);
        });
        return slots;
    }
    static std::shared_ptr<SaveSlot> GetSaveSlot(int32_t id);
    static std::shared_ptr<SaveSlot> CreateSaveSlot();
    /// Slot `saveID` in the index, put back when the index has lost it (its folder, if any,
    /// is read as before); later slots are still numbered past it.
    static std::shared_ptr<SaveSlot> RestoreSaveSlot(int32_t saveID);
    static void DeleteSaveSlot(int32_t saveID);
    static void DeleteSaveSlot(const SaveSlot& saveSlot) { DeleteSaveSlot(saveSlot.saveID); }

    // ---- slot records -------------------------------------------------------------
    /// Saved under the record's unqualified class name; false when the file could not be
    /// written (the object is cached all the same).
    static bool SaveObject(const SaveRecord& saveObject, int32_t saveID);
    static bool SaveObject(const SaveRecord& saveObject, const std::string& saveFileName,
                           int32_t saveID);
    static bool SaveObject(const SaveRecord& saveObject, const SaveSlot& saveSlot) {
        return SaveObject(saveObject, saveSlot.saveID);
    }
    static bool SaveObject(const SaveRecord& saveObject, const std::string& saveFileName,
                           const SaveSlot& saveSlot) {
        return SaveObject(saveObject, saveFileName, saveSlot.saveID);
    }

    template <class T>
    static std::shared_ptr<T> LoadObject(int32_t saveID) {
        return LoadObject<T>(std::string(UnqualifiedName(SaveFormat<T>::ClassName)), saveID);
    }
    template <class T>
    static std::shared_ptr<T> LoadObject(const std::string& saveFileName, int32_t saveID) {
        if (auto cached = GetCache(saveID, saveFileName, typeid(T)))
            return std::static_pointer_cast<T>(cached);
        const std::optional<std::filesystem::path> folder = GetSavePath(saveID, true);
        std::shared_ptr<T> record = folder ? ReadRecord<T>(*folder, saveFileName) : nullptr;
        SetCache(saveID, saveFileName, record, typeid(T));
        return record;
    }
    template <class T>
    static std::shared_ptr<T> LoadObject(const std::string& saveFileName,
                                         const SaveSlot& saveSlot) {
        return LoadObject<T>(saveFileName, saveSlot.saveID);
    }

    /// True when slot `saveID` has a file of that name (readable or not).
    static bool HasSaveFile(const std::string& saveFileName, int32_t saveID);
    /// Moves the file aside as "<name>.corrupt" (never over an earlier one), logging why:
    /// the reason its last read failed, else `why`.
    static void SetAsideSaveFile(const std::string& saveFileName, int32_t saveID,
                                 const std::string& why);
    /// The last read of slot `saveID`'s file; status Missing when it was never read.
    static LoadReport GetLoadReport(const std::string& saveFileName, int32_t saveID);

    // ---- settings -----------------------------------------------------------------
    static bool SaveSetting(const SaveRecord& saveObject, const std::string& fileName);
    /// SetAsideSaveFile for settingData/fileName.
    static void SetAsideSettingFile(const std::string& fileName, const std::string& why);
    template <class T>
    static std::shared_ptr<T> LoadSetting(const std::string& fileName) {
        EnsureInit();
        return ReadRecord<T>(settingDirPath_, fileName);
    }

    // ---- preference store ---------------------------------------------------------
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static void SetInt(const std::string& key, int32_t value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetFloat(const std::string& key, float value);

    // ---- state --------------------------------------------------------------------
    static const std::filesystem::path& saveDirPath();
    static const std::filesystem::path& settingDirPath();
    /// Forgets the index and the cache; the next call reads the disk again. The state also
    /// starts over by itself when the persistent data directory changes.
    static void Reset();

  private:
    struct CacheEntry {
        std::shared_ptr<void> object;
        std::type_index type;
    };

    static void EnsureInit();
    static void LoadIndex();
    static std::shared_ptr<SaveSlotManagerData> RebuildIndex();
    static void SaveIndex();
    /// saveData/N; throws SaveSlotNotFound for a slot not in the index; empty when the
    /// folder is missing and createDir is false, or cannot be made (logged, or told in `why`).
    static std::optional<std::filesystem::path> GetSavePath(int32_t saveID, bool createDir,
                                                            std::string* why = nullptr);
    static bool WriteFile(const SaveRecord& saveObject, const std::filesystem::path& folder,
                          const std::string& fileName);
    static void SetAside(const std::filesystem::path& path, const std::string& why);
    /// Before a save of `path`: false when its file must not be replaced (it could not be
    /// read); a file that did not parse, and such a copy, go aside first.
    static bool MayReplace(const std::filesystem::path& path);
    static void NoteWrite(const std::filesystem::path& path, const std::string& failure);
    static bool IsSafeFileName(const std::string& fileName);
    static std::filesystem::path BackupOf(const std::filesystem::path& path) {
        std::filesystem::path backup = path;
        backup += backupSuffix;
        return backup;
    }
    /// Logs a failed read and keeps its reason for SetAside; forgets it once a read works.
    static void NoteRead(const std::filesystem::path& path, SaveFileStatus status,
                         const std::string& error);
    static SaveFileStatus LastReadStatus(const std::filesystem::path& path);

    template <class T>
    static std::shared_ptr<T> ReadRecord(const std::filesystem::path& folder,
                                         const std::string& fileName) {
        if (!IsSafeFileName(fileName)) {
            engine::Log::Error("VeskFramework: refused to read the file name '{}'", fileName);
            return nullptr;
        }
        const std::filesystem::path path = folder / fileName;
        std::shared_ptr<T> record;
        std::string error;
        LoadReport report;
        report.status = ReadSaveFile<T>(path, record, error);
        NoteRead(path, report.status, error);
        if (report.status != SaveFileStatus::Ok) {
            std::string backupError;  // the format's readers add to what is there
            report.backupStatus = ReadSaveFile<T>(BackupOf(path), record, backupError);
            NoteRead(BackupOf(path), report.backupStatus, backupError);
            report.fromBackup = record != nullptr;
            if (record)
                engine::Log::Warning("VeskFramework: {} is {}; its backup {} was loaded instead",
                                     path.string(), SaveFileStatusName(report.status),
                                     BackupOf(path).filename().string());
        }
        loadReports_[path] = report;
        return record;
    }

    static std::shared_ptr<void> GetCache(int32_t saveID, const std::string& fileName,
                                          std::type_index type);
    static void SetCache(int32_t saveID, const std::string& fileName, std::shared_ptr<void> object,
                         std::type_index type);
    static void RemoveCache(int32_t saveID) { cacheDic.erase(saveID); }

    static inline std::filesystem::path dataPath_;
    static inline std::filesystem::path saveDirPath_;
    static inline std::filesystem::path settingDirPath_;
    static inline bool initialised_ = false;
    static inline std::shared_ptr<SaveSlotManagerData> saveSlotManagerData;
    static inline std::map<int32_t, std::map<std::string, CacheEntry>> cacheDic;
    struct ReadFailure {
        SaveFileStatus status;
        std::string why;
    };
    /// Why the last read of a path failed, by path.
    static inline std::map<std::filesystem::path, ReadFailure> readErrors_;
    static inline std::map<std::filesystem::path, LoadReport> loadReports_;
    /// Files whose last save failed (logged once, until one works again).
    static inline std::set<std::filesystem::path> failingWrites_;
};

}  // namespace VeskStudio::Frame::_03_System::_01_Save
