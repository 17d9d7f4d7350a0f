#pragma once
// SpawnPhase: one spawner of a wave, ticking every spawnInterval seconds between two
// fractions of the wave's duration.

namespace engine {
struct Prefab;
}

namespace VeskStudio::Frame::_02_Manager {

struct SpawnPhase {
    float startTimePercent = 0.0f;
    float endTimePercent = 1.0f;
    const engine::Prefab* objPrefab = nullptr;
    float spawnInterval = 1.0f;
};

}  // namespace VeskStudio::Frame::_02_Manager
