#pragma once
// BallManager: the drop-and-merge loop. A touch takes the next bead and holds it at the
// drop height under the finger with an aim line; dragging moves it; lifting releases it,
// draws the next bead by weight and blocks input briefly. It also creates every merged
// bead, and serves the bead-picking and shake boosters.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "Scripts/BallTemplate.h"
#include "Scripts/BallType.h"
#include "engine/core/Object.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Behaviour.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {
class Camera;
class LineRenderer;
class Transform;
struct Prefab;
}  // namespace engine

class Ball;
class MergeVFX;
class WallFixer;

class BallManager : public engine::Behaviour {
  public:
    /// One template per kind, in the order of the spawn weights.
    std::vector<BallTemplate> ballPrefabs;
    float SpawnYPos = 7.0f;
    engine::Ref<engine::LineRenderer> dropLine;
    float spawnDelay = 0.3f;
    engine::Ref<engine::Transform> ballParent;
    const engine::Prefab* ballMergeParticle = nullptr;
    uint32_t whatisBallLayer = 0xFFFFFFFFu;
    bool playerCanInput = true;
    bool isControlling = false;
    bool isUseAcc002 = false;
    engine::Ref<Ball> currentBall;
    int32_t nextBallIndex = 0;
    engine::Ref<engine::Camera> mainCamera;
    /// The jar's walls: a held bead stays between them.
    engine::Ref<WallFixer> wallFixer;

    void StartUseAcc002() { isUseAcc002 = true; }
    void EndUseAcc002() { isUseAcc002 = false; }
    /// Throws every bead upward; each is exempt from the game-over rule for 5 s.
    void StartUseAcc003();
    /// The shake's drawn magnitude (25..50) becomes a rise of this many units per second per
    /// unit of magnitude, whatever the bead weighs (15..30 u/s: up to about 15 units high).
    static constexpr float kShakeSpeedPerMagnitude = 0.6f;
    /// Seconds a shaken bead stays exempt from the game-over rule.
    static constexpr float kAcc003EffectSeconds = 5.0f;
    int GetBallNum() const;
    /// The first index whose running weight reaches a uniform draw in [0, 1]; -1 if none.
    int32_t GetRandomBallIndex();
    /// The weighted pick for a given draw `v` (the draw itself, for tests and replays).
    int32_t BallIndexForDraw(float v) const;

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    void Init();
    void UnInit();
    void NormalInput();
    void BallPickingInput();
    /// Remembers the fingers whose touch began over the UI; such a touch never takes a bead.
    void NoteTouchesBegunOverUI();
    bool BeganOverUI(int fingerId) const;
    void OnPlayerClick(glm::vec2 screen);
    void OnPlayerDrag(glm::vec2 screen);
    void OnPlayerUp();
    void PlaceDropLine(float worldX);
    float PointerWorldX(glm::vec2 screen) const;
    /// `x` moved inside the jar far enough for the held bead to clear both walls.
    float InsideWalls(float x) const;
    float HeldRadius() const;
    int32_t NextIndex();
    /// Tells the preview which bead the next touch takes (OnNextBallShown).
    void AnnounceNextBall();
    void OnNewBallSpawnAfterMerge(BallType kind, glm::vec3 position);
    void OnAcc002Unuse() { isUseAcc002 = false; }
    /// Clears the shake's mark on `ball` after `delay`; each shake runs its own.
    engine::Routine ResetAcc003Effect(engine::Ref<Ball> ball, float delay);
    std::vector<int> fingersBegunOverUI_;
    std::optional<float> dropLineFarY_;
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
