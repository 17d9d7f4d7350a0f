#pragma once
// ArtCache: the pictures boot paints, kept in one file of the data directory so that the
// next start reads them instead of painting. The file names the art's version (a digest of
// the painting code, and the processor): a file of another version, a damaged index, or an
// entry whose size or hash does not match is never used; those pictures are painted again
// and the file is written anew, atomically and in the background, once they all exist.
// Closed, it paints everything (tests, benchmarks); the app opens it at launch, in the
// user's cache folder (engine::Application::DefaultCachePath), apart from the saves. The
// cache is only written while the disk keeps room to spare after it (32 MiB, or the
// cache's own size when larger): it can always be painted again, a save cannot.
//
//   ArtCache& cache = ArtCache::Boot();
//   auto card = cache.Picture("bracelet-card-1", [kinds] { return PaintBraceletCard(kinds); });
//   cache.SaveWhenPainted();   // once boot has asked for every picture

#include "engine/core/WorkerPool.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Texture;
}

namespace content {

class ArtCache {
  public:
    using Paint = std::function<std::shared_ptr<engine::Texture>()>;
    using PictureTask = engine::Task<std::shared_ptr<engine::Texture>>;

    ArtCache(engine::WorkerPool& pool, std::string version);
    ArtCache(const ArtCache&) = delete;
    ArtCache& operator=(const ArtCache&) = delete;

    /// Boot's cache, on the shared pool, at this build's version.
    static ArtCache& Boot();
    /// The painting code's digest and the processor's name.
    static std::string CurrentVersion();

    /// Reads the index of `file`; one that is missing, of another version or damaged leaves
    /// nothing to read, and is replaced when saved.
    void Open(std::filesystem::path file);
    bool isOpen() const { return !file_.empty(); }

    /// The picture, read from the file when it holds a good copy under `name`, else painted.
    PictureTask Picture(std::string name, Paint paint);

    /// In the background, once every picture asked for so far exists: writes the file again
    /// when any of them had to be painted. FinishSaving waits for it (the app, at quit).
    void SaveWhenPainted();
    void FinishSaving();

    /// Pictures painted rather than read, so far.
    int paintedCount() const { return painted_.load(); }

  private:
    struct Entry {
        int width = 0, height = 0;
        uint8_t flags = 0;
        uint64_t offset = 0, size = 0, hash = 0;
    };
    std::shared_ptr<engine::Texture> Read(const Entry& entry) const;
    bool ReadIndex(const std::vector<uint8_t>& head, uint64_t fileSize);

    engine::WorkerPool& pool_;
    std::string version_;
    std::filesystem::path file_;
    std::map<std::string, Entry> index_;  ///< fixed once opened; read by the workers
    std::vector<std::pair<std::string, PictureTask>> asked_;
    std::atomic<int> painted_{0};
    engine::Task<void> saving_;
};

}  // namespace content
