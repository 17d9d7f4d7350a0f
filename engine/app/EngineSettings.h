#pragma once
// EngineSettings: what the app tells the engine it runs: who it is (name, version,
// environment prefix), where its data lives, its logical screen and its defaults. The app
// states them (the engine knows no app); the defaults here are neutral.

#include "engine/core/AppIdentity.h"

#include <cstdint>
#include <filesystem>

namespace engine {

struct EngineSettings {
    AppIdentity app;
    /// Empty: the app's default data directory (Application::DefaultDataPath).
    std::filesystem::path dataDir;
    uint32_t seed = 5489u;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 0.1f;
    /// The logical screen the app lays out for, in pixels.
    int screenWidth = 1280;
    int screenHeight = 720;
    /// Samples per pixel of the screen when the player has stored no setting (Multisampling).
    int multisampling = 4;
};

}  // namespace engine
