#include "Scripts/InGameRewardItem.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Scripts/ProjectConst.h"
#include "Tools/02_SimpleUtils/SimpleBezierTool.h"
#include "Tools/03_Extension/VeskExtention.h"
#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Tools::VeskExtention;
using VeskStudio::Tools::_02_SimpleUtils::SimpleBezierTool;

void InGameRewardItem::OnEnable() {
    scoreToAdd = 0;
    SetVisible(false);
}

void InGameRewardItem::SetVisible(bool visible) {
    if (spriteRenderer) spriteRenderer->SetEnabled(visible);
    if (trailRenderer) {
        if (visible) trailRenderer->Clear();  // a reused item must not drag its last trail along
        trailRenderer->SetEnabled(visible);
    }
}

void InGameRewardItem::SetUpInGameRewardItem(int32_t points) {
    if (points == 0) return;
    scoreToAdd = points;
    FlyTo("ScoreBoard");
}

void InGameRewardItem::SetUpInGameRewardItem(const std::string& targetUITag) {
    FlyTo(targetUITag);
}

void InGameRewardItem::FlyTo(const std::string& tag) {
    engine::GameObject* board = engine::GameObject::FindWithTag(tag);
    engine::Camera* camera = engine::Camera::Main();
    if (!board || !camera) return;
    // A UI target is converted by its own canvas (an overlay canvas is in screen pixels).
    glm::vec3 target = board->transform()->position();
    engine::ui::Canvas* canvas = engine::ui::Canvas::RootCanvasOf(board);
    glm::vec2 screen =
        canvas ? canvas->WorldToScreen(target) : glm::vec2(camera->WorldToScreenPoint(target));
    glm::vec3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
    glm::vec3 end{world.x, world.y, 0.0f};
    SetVisible(true);
    glm::vec3 start = transform()->position();
    glm::vec2 c = engine::Engine::Current().random().InsideUnitCircle();
    glm::vec3 control{c.x * controlPointOffset, c.y * controlPointOffset, 0.0f};
    StartRoutine(MoveAlongBezier(
        SimpleBezierTool::GetQuadraticBezierPoints(start, control, end, kCurvePoints), true));
}

engine::Routine InGameRewardItem::MoveAlongBezier(std::vector<glm::vec3> points,
                                                  bool isNeedAddScore) {
    size_t i = 0;
    float t = 0.0f;
    for (;;) {
        if (i + 1 >= points.size()) {
            if (isNeedAddScore)
                EventManager::Instance->EventTrigger<int32_t>(
                    ProjectConst::OnNewBallSpawnAfterMergeScoreAdd, scoreToAdd);
            VeskExtention::GameObjectPushPool(gameObject());
            co_return;
        }
        t += engine::Time::deltaTime() * moveSpeed;
        transform()->SetPosition(glm::mix(points[i], points[i + 1], std::clamp(t, 0.0f, 1.0f)));
        if (t >= 1.0f) {
            t = 0.0f;
            ++i;
        }
        co_await engine::NextFrame{};
    }
}
