#pragma once
// The sandbox's templates: an enemy with its health bar, a floating damage number, a coin.

namespace engine {
struct Prefab;
}

namespace sandbox {

const engine::Prefab& EnemyPrefab();
const engine::Prefab& DamageTextPrefab();
const engine::Prefab& CoinPrefab();

}  // namespace sandbox
