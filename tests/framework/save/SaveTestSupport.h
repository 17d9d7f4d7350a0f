#pragma once
// Support for persistence tests: a harness that can be "restarted" (a new engine on the
// same data files), a stopped clock, and an event recorder.

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/03_System/01_Save/SaveManager.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/time/Clock.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace savetest {

namespace fs = std::filesystem;

inline engine::DateTime Utc(int y, int mo, int d, int h = 12, int mi = 0, int s = 0) {
    return engine::DateTime::FromCivil({y, mo, d, h, mi, s, 0}, engine::DateTimeKind::Utc).value();
}

/// A headless engine whose data files outlive it: Restart() ends the engine (quit hooks
/// run) and starts a new one on a copy of the same files, as a relaunch of the app would.
class RestartableHarness {
  public:
    RestartableHarness() : harness_(std::make_unique<engine::testing::Harness>()) {
        VeskStudio::Frame::_03_System::_01_Save::SaveManager::Reset();
        std::string pattern = (fs::temp_directory_path() / "beadmerge-restart-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no scratch directory");
        scratch_ = pattern;
    }
    ~RestartableHarness() {
        harness_.reset();
        VeskStudio::Frame::_03_System::_01_Save::SaveManager::Reset();
        std::error_code ignored;
        fs::remove_all(scratch_, ignored);
    }

    engine::testing::Harness& operator*() { return *harness_; }
    engine::testing::Harness* operator->() { return harness_.get(); }
    fs::path dataDir() const { return harness_->dataDir(); }

    /// Quits (OnApplicationQuit runs), keeps the files, and starts a fresh engine on them.
    void Restart() {
        harness_->engine().RequestQuit();
        Copy(harness_->dataDir(), scratch_);
        harness_.reset();
        VeskStudio::Frame::_03_System::_01_Save::SaveManager::Reset();
        harness_ = std::make_unique<engine::testing::Harness>();
        Copy(scratch_, harness_->dataDir());
    }

  private:
    static void Copy(const fs::path& from, const fs::path& to) {
        fs::remove_all(to);
        fs::create_directories(to);
        fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    std::unique_ptr<engine::testing::Harness> harness_;
    fs::path scratch_;
};

/// Records every delivery of the named events, as "name" or "name:payload".
struct EventLog {
    std::vector<std::string> entries;

    void ListenInt(const std::string& name) {
        VeskStudio::Frame::_02_Manager::EventManager::Instance->AddListener<int32_t>(
            name, engine::Delegate<void(int32_t)>([this, name](int32_t v) {
                entries.push_back(name + ":" + std::to_string(v));
            }));
    }
    void ListenString(const std::string& name) {
        VeskStudio::Frame::_02_Manager::EventManager::Instance->AddListener<std::string>(
            name, engine::Delegate<void(std::string)>(
                      [this, name](std::string v) { entries.push_back(name + ":" + v); }));
    }
    void Listen(const std::string& name) {
        VeskStudio::Frame::_02_Manager::EventManager::Instance->AddListener<>(
            name, engine::Delegate<void()>([this, name] { entries.push_back(name); }));
    }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : entries) n += e == entry;
        return n;
    }
};

/// The event bus on a root object, initialised as the boot does.
inline engine::GameObject* MakeEventRoot() {
    engine::GameObject* root = engine::GameObject::Create("Root");
    root->AddComponent<VeskStudio::Frame::_02_Manager::EventManager>()->Init();
    return root;
}

}  // namespace savetest
