#include "content/art/ArtCache.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <string_view>

#ifndef BEADMERGE_ART_DIGEST
#define BEADMERGE_ART_DIGEST "unknown"
#endif

namespace content {

namespace {

constexpr char kMagic[8] = {'B', 'M', 'A', 'R', 'T', 1, 0, 0};
// Even a full index fits: 256 entries of at most 37 + 128 bytes and a header of at most 272 come
// to 42512 bytes, under the 65536 read here.
constexpr uint64_t kMaxIndexBytes = 64u << 10;
constexpr size_t kMaxEntries = 256;
constexpr int kMaxSide = 4096;
constexpr uint8_t kLinearFilter = 1, kRepeat = 2;

// Not for secrecy: a damaged or half-written entry must not pass as a picture.
uint64_t Hash(std::span<const uint8_t> bytes) {
    // Seeding with the length keeps inputs that differ only by trailing zero bytes apart. Whole
    // 8-byte words are mixed first, then the up to seven bytes left over.
    uint64_t h = 0x9E3779B97F4A7C15ull ^ bytes.size();
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        h = (h ^ word) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 29;
    }
    for (; i < bytes.size(); ++i) h = (h ^ bytes[i]) * 0x100000001B3ull;
    return h ^ (h >> 33);
}

/// Reads little pieces of the index, refusing to run past its end.
class IndexReader {
  public:
    explicit IndexReader(const std::vector<uint8_t>& bytes) : bytes_(bytes) {}
    template <class T>
    bool Read(T& value) {
        // at_ never passes the end, so the subtraction cannot wrap, whereas at_ + sizeof(T)
        // compared with the size would need its own overflow check.
        if (bytes_.size() - at_ < sizeof(T)) return false;
        std::memcpy(&value, bytes_.data() + at_, sizeof(T));
        at_ += sizeof(T);
        return true;
    }
    bool ReadText(std::string& text, uint32_t maxLength) {
        uint32_t length = 0;
        // The length comes from the file, so it is checked against both the caller's limit and the
        // bytes left before any text is copied.
        if (!Read(length) || length > maxLength || bytes_.size() - at_ < length) return false;
        text.assign(reinterpret_cast<const char*>(bytes_.data() + at_), length);
        at_ += length;
        return true;
    }
    size_t position() const { return at_; }

  private:
    const std::vector<uint8_t>& bytes_;
    size_t at_ = 0;
};

class IndexWriter {
  public:
    template <class T>
    void Write(const T& value) {
        Append(&value, sizeof(T));
    }
    void WriteText(std::string_view text) {
        Write(static_cast<uint32_t>(text.size()));
        Append(text.data(), text.size());
    }
    void Append(const void* data, size_t size) {
        if (size == 0) return;
        const size_t at = bytes.size();
        bytes.resize(at + size);
        std::memcpy(bytes.data() + at, data, size);
    }
    std::vector<uint8_t> bytes;
};

/// Room the disk keeps after a cache write: the saves written meanwhile must still fit.
constexpr uint64_t kMarginBytes = 32u << 20;

/// Whether `bytes` fit beside `file` with the margin (and as much again) to spare; one line
/// when they do not.
bool RoomFor(const std::filesystem::path& file, uint64_t bytes) {
    const std::optional<uint64_t> free = engine::AvailableBytes(file.parent_path());
    const uint64_t needed = bytes + std::max(bytes, kMarginBytes);
    if (free && *free >= needed) return true;
    engine::Log::Info(
        "art cache: not written: {} needs {} MiB and {} MiB to spare, and {} are free; the "
        "art is painted again at the next start",
        file.string(), bytes >> 20, std::max(bytes, kMarginBytes) >> 20,
        free ? std::to_string(*free >> 20) + " MiB" : std::string("none can be told"));
    return false;
}

size_t EntryIndexSize(const std::string& name) {
    return sizeof(uint32_t) + name.size() + 2 * sizeof(int32_t) + sizeof(uint8_t) +
           3 * sizeof(uint64_t);
}

}  // namespace

ArtCache::ArtCache(engine::WorkerPool& pool, std::string version)
    : pool_(pool), version_(std::move(version)) {}

ArtCache& ArtCache::Boot() {
    // Never destroyed: a picture still painting when a short run exits may touch it.
    static auto* cache = new ArtCache(engine::WorkerPool::Shared(), CurrentVersion());
    return *cache;
}

std::string ArtCache::CurrentVersion() {
#if defined(__x86_64__)
    constexpr const char* processor = "x86_64";
#elif defined(__aarch64__)
    constexpr const char* processor = "aarch64";
#else
    constexpr const char* processor = "other";
#endif
    return std::string(BEADMERGE_ART_DIGEST) + " " + processor;
}

void ArtCache::Open(std::filesystem::path file) {
    file_ = std::move(file);
    index_.clear();
    engine::IoStatus status;
    std::optional<engine::RegularFile> opened = engine::OpenRegularFile(file_, &status);
    if (!opened) return;  // the first start, or something else in its place: painted and replaced
    const uint64_t size = opened->size;
    std::optional<std::vector<uint8_t>> head =
        engine::ReadFileRange(file_, 0, std::min(size, kMaxIndexBytes), &status);
    if (!head || !ReadIndex(*head, size)) {
        index_.clear();
        engine::Log::Info(
            "art cache: {} is not this version's or is damaged; the art is painted again",
            file_.string());
    }
}

bool ArtCache::ReadIndex(const std::vector<uint8_t>& head, uint64_t fileSize) {
    IndexReader in(head);
    char magic[sizeof kMagic];
    std::string version;
    uint32_t count = 0;
    if (!in.Read(magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return false;
    if (!in.ReadText(version, 256) || version != version_) return false;
    if (!in.Read(count) || count > kMaxEntries) return false;
    for (uint32_t i = 0; i < count; ++i) {
        std::string name;
        Entry e;
        int32_t w = 0, h = 0;
        if (!in.ReadText(name, 128) || !in.Read(w) || !in.Read(h) || !in.Read(e.flags) ||
            !in.Read(e.offset) || !in.Read(e.size) || !in.Read(e.hash))
            return false;
        if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return false;
        e.width = w;
        e.height = h;
        if (e.size != static_cast<uint64_t>(w) * static_cast<uint64_t>(h) * 4) return false;
        if (e.offset > fileSize || e.size > fileSize - e.offset) return false;
        index_[name] = e;
    }
    // Every entry's bytes lie past the index.
    return std::all_of(index_.begin(), index_.end(),
                       [&](const auto& named) { return named.second.offset >= in.position(); });
}

// Returns null when the bytes cannot be read or their hash differs, which makes Picture's task
// paint instead. Runs on a worker, so it only reads members.
std::shared_ptr<engine::Texture> ArtCache::Read(const Entry& e) const {
    std::optional<std::vector<uint8_t>> bytes = engine::ReadFileRange(file_, e.offset, e.size);
    if (!bytes || Hash(*bytes) != e.hash) return nullptr;
    auto texture = engine::Texture::FromPixels(e.width, e.height, bytes->data());
    texture->linearFilter = (e.flags & kLinearFilter) != 0;
    texture->repeat = (e.flags & kRepeat) != 0;
    return texture;
}

ArtCache::PictureTask ArtCache::Picture(std::string name, Paint paint) {
    const Entry* cached = nullptr;
    if (auto it = index_.find(name); it != index_.end()) cached = &it->second;
    // The entry pointer stays good because map nodes do not move and the index is left alone after
    // Open. A null pointer means the name was not in the file.
    PictureTask task = pool_.Submit([this, cached, paint = std::move(paint)] {
        if (cached)
            if (auto texture = Read(*cached)) return texture;
        ++painted_;
        return paint();
    });
    // The list fixes both which pictures a save holds and their order. It has no lock, so Picture
    // and SaveWhenPainted belong on one thread.
    asked_.emplace_back(std::move(name), task);
    return task;
}

void ArtCache::SaveWhenPainted() {
    if (!isOpen() || saving_.valid()) return;
    saving_ = pool_.SubmitBackground([this, asked = asked_, file = file_] {
        for (const auto& [name, task] : asked) {
            const std::shared_ptr<engine::Texture>& t = task.Get();
            if (!t || t->format() != engine::TextureFormat::Rgba8)
                return;  // nothing the index can describe
        }
        if (painted_.load() == 0) return;
        IndexWriter index;
        index.Append(kMagic, sizeof kMagic);
        index.WriteText(version_);
        index.Write(static_cast<uint32_t>(asked.size()));
        uint64_t offset = index.bytes.size();
        for (const auto& [name, task] : asked) offset += EntryIndexSize(name);
        for (const auto& [name, task] : asked) {
            const engine::Texture& t = *task.Get();
            index.WriteText(name);
            index.Write(static_cast<int32_t>(t.width()));
            index.Write(static_cast<int32_t>(t.height()));
            index.Write(static_cast<uint8_t>((t.linearFilter ? kLinearFilter : 0) |
                                             (t.repeat ? kRepeat : 0)));
            index.Write(offset);
            index.Write(static_cast<uint64_t>(t.pixels().size()));
            index.Write(Hash(t.pixels()));
            offset += t.pixels().size();
        }
        if (engine::IoStatus made = engine::CreateDirectories(file.parent_path()); !made)
            return engine::Log::Warning("art cache: {}", made.message);
        if (!RoomFor(file, offset)) return;
        engine::IoStatus status = engine::WriteFileAtomically(file, [&](engine::FileSink& sink) {
            if (!sink.Write(std::span<const uint8_t>(index.bytes))) return false;
            for (const auto& [name, task] : asked)
                if (!sink.Write(std::span<const uint8_t>(task.Get()->pixels()))) return false;
            return true;
        });
        if (!status) engine::Log::Warning("art cache: {}", status.message);
    });
}

void ArtCache::FinishSaving() {
    if (saving_.valid()) saving_.Get();
}

}  // namespace content
