/*
 * Two events feed one running total: a merge adds a single point and may send out pooled items,
 * and the score-add event adds the amount it carries. Both end in UpdateScore, which publishes the
 * whole total, not the increase. The handlers stay subscribed from Init until UnInit.
 */
#include "Scripts/Managers/InGameRewardManager.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/12_Config/ConfigManager.h"
#include "Scripts/InGameRewardItem.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/So/InGameRewardSo.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

using VeskStudio::Frame::_02_Manager::ConfigManager;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::PoolManager;

namespace {
// Caps the items of full size per merge; one more may carry the remainder.
constexpr int kMaxFullItems = 10;
}

void InGameRewardManager::Init() {
    subscriptions_.Add(*EventManager::Instance, ProjectConst::OnNewBallSpawnAfterMerge,
                       engine::Bind(this, &InGameRewardManager::OnNewBallSpawnAfterMerge));
    subscriptions_.Add(*EventManager::Instance, ProjectConst::OnNewBallSpawnAfterMergeScoreAdd,
                       engine::Bind(this, &InGameRewardManager::OnNewBallSpawnAfterMergeScoreAdd));
}

void InGameRewardManager::UnInit() {
    InGameScore = 0;
    subscriptions_.RemoveAll();
}

void InGameRewardManager::UpdateScore() {
    EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnInGameScoreUpdate, InGameScore);
}

void InGameRewardManager::OnNewBallSpawnAfterMerge(BallType kind, glm::vec3 position) {
    InGameScore += 1;
    UpdateScore();
    const auto& rewards = ConfigManager::Instance->InGameRewardConfig->rewardsDic;
    auto it = rewards.find(kind);
    // A kind without a table entry earns just the point added above.
    if (it == rewards.end()) return;
    const int32_t p = it->second;
    const int32_t g = rewardItemGenerateInterval;
    const float a = static_cast<float>(p) / static_cast<float>(g);
    if (a <= 0.0f) return;
    // Points up to one interval travel in a single item: with an interval of 10, both 7 and 10
    // give one item.
    if (a <= 1.0f) {
        LaunchItem(position, p);
        return;
    }
    // With an interval of 10, 25 points give two items of 10 and one of 5. For 137 points the cap
    // cuts 13 to 10, and the last item carries the other 37, so no points are lost.
    const int32_t n = std::min(static_cast<int32_t>(std::floor(a)), kMaxFullItems);
    for (int32_t i = 0; i < n; ++i) LaunchItem(position, g);
    const int32_t rest = p - n * g;
    if (rest > 0) LaunchItem(position, rest);
}

void InGameRewardManager::OnNewBallSpawnAfterMergeScoreAdd(int32_t value) {
    InGameScore += value;
    UpdateScore();
}

void InGameRewardManager::LaunchItem(const glm::vec3& position, int32_t points) {
    // InGameScore is not touched here; an item's points count only when the score-add event brings
    // them.
    if (!InGameRewardItem) return;
    auto* item = PoolManager::Instance->GetGameObject<::InGameRewardItem>(*InGameRewardItem);
    if (!item) return;
    item->transform()->SetPosition(position);
    item->SetUpInGameRewardItem(points);
}
