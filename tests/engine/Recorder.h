#pragma once
// A behaviour that writes every hook it receives into a shared journal, for lifecycle tests.

#include "engine/scene/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace enginetest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Behaviour {
  public:
    Recorder() = default;
    Recorder(Journal* j, std::string l) : journal(j), label(std::move(l)) {}

    Journal* journal = nullptr;
    std::string label;
    std::function<void(Recorder&)> onCreate, onEnable, onStart, onUpdate, onDisable, onDestroy;

    // Without a journal nothing is noted, but the callbacks still run.
    void Note(const std::string& hook) {
        if (journal) journal->push_back(label + "." + hook);
    }

  protected:
    void OnCreate() override {
        Note("create");
        if (onCreate) onCreate(*this);
    }
    void OnEnable() override {
        Note("enable");
        if (onEnable) onEnable(*this);
    }
    void OnStart() override {
        Note("start");
        if (onStart) onStart(*this);
    }
    void OnUpdate() override {
        Note("update");
        if (onUpdate) onUpdate(*this);
    }
    void OnDisable() override {
        Note("disable");
        if (onDisable) onDisable(*this);
    }
    void OnDestroy() override {
        Note("destroy");
        if (onDestroy) onDestroy(*this);
    }
};

// The recorder keeps a bare pointer, so the journal must outlive it, including its destroy hook.
inline Recorder* AddRecorder(engine::GameObject* go, Journal& journal, std::string label) {
    return go->AddComponent<Recorder>(&journal, std::move(label));
}

}  // namespace enginetest
