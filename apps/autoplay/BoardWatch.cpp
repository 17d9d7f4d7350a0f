#include "apps/autoplay/BoardWatch.h"

#include "apps/autoplay/FrameFigures.h"

#include "content/game/GameScene.h"
#include "content/ui/Style.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/app/Engine.h"
#include "engine/scene/GameObject.h"

#include <cmath>

namespace autoplay {

namespace {
// Inner faces at the screen edges of the reference layout.
constexpr float kWallFace = content::BoardLayout::kCameraSize *
                            content::style::kReferenceResolution.x /
                            content::style::kReferenceResolution.y;
}  // namespace

bool OutsideContainer(const glm::vec3& p) {
    return std::abs(p.x) > kWallFace || p.y < content::BoardLayout::kFloorTop;
}

engine::GameObject* ShownPanel(const engine::Prefab* (UI_LogicalManager::*getter)() const) {
    UI_LogicalManager* panels = UI_LogicalManager::Instance.Get();
    auto* ui = VeskStudio::Frame::_02_Manager::UIManager::Instance.Get();
    // The getter is a member pointer into the panel registry; a template that is not set counts as
    // a panel not shown.
    if (!panels || !ui || !(panels->*getter)()) return nullptr;
    return ui->GetPanelShowed((panels->*getter)());
}

engine::GameObject* FindActive(engine::GameObject* root, std::string_view name) {
    // An inactive object ends the search of its whole branch, so a match is visible together with
    // its parents.
    if (!root || !root->activeInHierarchy()) return nullptr;
    if (root->name == name) return root;
    for (const auto& child : root->children())
        if (engine::GameObject* found = FindActive(child.get(), name)) return found;
    return nullptr;
}

BallManager* FindBallManager(engine::Engine& engine) {
    for (const auto& root : engine.scenes().active().rootObjects())
        if (root->name == content::board::kBoard)
            if (engine::GameObject* managers = root->Find(content::board::kManagers))
                return managers->GetComponent<BallManager>();
    return nullptr;
}

void StepFrame(engine::Engine& engine) {
    engine.clock().SleepUntil(engine.clock().Now() + 1.0 / 60.0);
    engine.Frame();
}

void StepFrame(engine::Engine& engine, FrameFigures& figures) {
    engine.clock().SleepUntil(engine.clock().Now() + 1.0 / 60.0);
    figures.TimeFrame(engine);
}

void EscapeWatch::Check(BallManager& balls) {
    for (const auto& child : balls.ballParent->gameObject()->children()) {
        const Ball* b = child->GetComponent<Ball>();
        if (b && b->CanBeMerged() && OutsideContainer(child->transform()->position()))
            escaped_.insert(child->Id());
    }
}

}  // namespace autoplay
