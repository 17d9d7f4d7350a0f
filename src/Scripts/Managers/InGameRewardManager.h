#pragma once
// InGameRewardManager: the score of one game. Every merge scores one point at once; kinds
// in the reward table also send reward items flying to the score board, each adding its
// points on arrival.

#include "Frame/01_Base/01_SingleTon/SingletonMono.h"
#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "Scripts/BallType.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {
struct Prefab;
}

class InGameRewardManager : public VeskStudio::Frame::_01_Base::SingletonMono<InGameRewardManager> {
  public:
    int32_t rewardItemGenerateInterval = 10;
    const engine::Prefab* InGameRewardItem = nullptr;
    int32_t InGameScore = 0;

    int32_t GetInGameScore() const { return InGameScore; }
    /// Raises "OnInGameScoreAdd" with the total.
    void UpdateScore();

  protected:
    void OnStart() override { Init(); }
    void OnDestroy() override { UnInit(); }

  private:
    void Init();
    void UnInit();
    void OnNewBallSpawnAfterMerge(BallType kind, glm::vec3 position);
    void OnNewBallSpawnAfterMergeScoreAdd(int32_t value);
    void LaunchItem(const glm::vec3& position, int32_t points);
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
