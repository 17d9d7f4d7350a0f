#pragma once
// Resources: assets registered by path ("Prefabs/Ball", "Sprites/Beads/1") and loaded by
// path and type. Content registers everything at boot; loading never reads files, so it
// works the same on every platform.
//
//   Resources::Register<Prefab>("Prefabs/Ball", &ballPrefab);   // not owned
//   Resources::Add<Sprite>("Sprites/1", std::move(sprite));       // owned by the registry
//   Prefab* p = Resources::Load<Prefab>("Prefabs/Ball");          // null when absent or not a
//   Prefab

#include "engine/routine/AsyncOperation.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace detail {
/// A per-type key that needs no complete type and no RTTI: the address of a variable.
template <class T>
struct AssetTypeKey {
    static inline const char key = 0;
};
template <class T>
const void* AssetKeyOf() {
    return &AssetTypeKey<T>::key;
}
}  // namespace detail

class Resources {
  public:
    template <class T>
    static void Register(const std::string& path, T* asset) {
        Entries()[path] = Entry{detail::AssetKeyOf<T>(), asset, nullptr};
    }
    template <class T>
    static T* Add(const std::string& path, std::shared_ptr<T> asset) {
        T* raw = asset.get();
        Entries()[path] = Entry{detail::AssetKeyOf<T>(), raw, std::move(asset)};
        return raw;
    }

    template <class T>
    [[nodiscard]] static T* Load(const std::string& path) {
        auto it = Entries().find(path);
        if (it == Entries().end() || it->second.type != detail::AssetKeyOf<T>()) return nullptr;
        return static_cast<T*>(it->second.asset);
    }

    /// Every asset of type T directly in or below `folder`, in path order.
    template <class T>
    [[nodiscard]] static std::vector<T*> LoadAll(const std::string& folder) {
        std::vector<T*> out;
        std::string prefix = folder.empty() || folder.back() == '/' ? folder : folder + "/";
        for (auto& [path, e] : Entries())
            if (path.rfind(prefix, 0) == 0 && e.type == detail::AssetKeyOf<T>())
                out.push_back(static_cast<T*>(e.asset));
        return out;
    }

    /// An asynchronous load: done at the end of the next frame's routine pass.
    template <class T>
    static std::shared_ptr<class ResourceRequest> LoadAsync(const std::string& path);

    /// Assets live for the whole run; this completes at once and exists for callers that
    /// want the call-back.
    static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();

    static void Remove(const std::string& path) { Entries().erase(path); }
    static void Clear() { Entries().clear(); }
    static bool Has(const std::string& path) { return Entries().count(path) != 0; }

  private:
    struct Entry {
        const void* type = nullptr;
        void* asset = nullptr;
        std::shared_ptr<void> owned;
    };
    static std::map<std::string, Entry>& Entries();
    static std::shared_ptr<ResourceRequest> StartRequest(void* asset);
};

/// The result of Resources::LoadAsync: an operation that holds the asset when done.
class ResourceRequest : public AsyncOperation {
  public:
    explicit ResourceRequest(void* asset) : asset_(asset) {}
    template <class T>
    T* asset() const {
        return static_cast<T*>(asset_);
    }
    void* rawAsset() const { return asset_; }

  private:
    void* asset_;
};

template <class T>
std::shared_ptr<ResourceRequest> Resources::LoadAsync(const std::string& path) {
    return StartRequest(Load<T>(path));
}

}  // namespace engine
