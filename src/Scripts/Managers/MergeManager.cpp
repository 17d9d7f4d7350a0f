#include "Scripts/Managers/MergeManager.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Scripts/Ball.h"
#include "Scripts/GameVibration.h"
#include "Scripts/ProjectConst.h"
#include "Tools/03_Extension/VeskExtention.h"
#include "engine/scene/GameObject.h"

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Tools::VeskExtention;

void MergeManager::Init() {
    subscriptions_.Add(*EventManager::Instance, ProjectConst::OnBallCollision,
                       engine::Bind(this, &MergeManager::OnBallCollision));
}

void MergeManager::UnInit() {
    subscriptions_.RemoveAll();
}

void MergeManager::OnBallCollision(Ball* sender, Ball* other) {
    ProcessMerge(sender, other);
}

void MergeManager::ProcessMerge(Ball* sender, Ball* other) {
    auto next =
        static_cast<BallType>(static_cast<int32_t>(sender->ballType) + 1);  // 13 after ZUMULV
    glm::vec3 mid = (sender->transform()->position() + other->transform()->position()) * 0.5f;
    EventManager::Instance->EventTrigger<BallType, glm::vec3>(
        ProjectConst::OnNewBallSpawnAfterMerge, next, mid);
    VeskExtention::GameObjectPushPool(sender);
    VeskExtention::GameObjectPushPool(other);
    GameVibration::Vibrate(30);  // off when the player switched vibration off
}
