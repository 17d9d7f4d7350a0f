#include "Scripts/GameOverLineDisplayCheck.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Scripts/Ball.h"
#include "Scripts/ProjectConst.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

using VeskStudio::Frame::_02_Manager::EventManager;

void GameOverLineDisplayCheck::OnStart() {
    Init();
}

void GameOverLineDisplayCheck::Init() {
    if (gameOverLineRender) gameOverLineRender->SetEnabled(false);
    subscriptions_.Add(*EventManager::Instance, ProjectConst::OnNewBallSpawn,
                       engine::Bind(this, &GameOverLineDisplayCheck::OnNewBallSpawn));
}

void GameOverLineDisplayCheck::OnDestroy() {
    subscriptions_.RemoveAll();
}

void GameOverLineDisplayCheck::OnNewBallSpawn(Ball*) {
    StartRoutine(CheckGameOverLine());
}

bool GameOverLineDisplayCheck::LineShown() const {
    return gameOverLineRender && gameOverLineRender->enabled();
}

engine::Routine GameOverLineDisplayCheck::CheckGameOverLine() {
    ballColliders.clear();
    for (engine::Collider* c :
         engine::Physics::OverlapBox(transform()->position(), checkDistance * 0.5f, whatIsBall))
        ballColliders.emplace_back(c);
    bool warning = false;
    for (const auto& c : ballColliders) {
        Ball* ball = c ? c->gameObject()->GetComponent<Ball>() : nullptr;
        if (ball && ball->HasCollided()) warning = true;
    }
    if (warning && !LineShown()) {
        if (gameOverLineRender) gameOverLineRender->SetEnabled(true);
        StartFlash();
    } else if (!warning && LineShown()) {
        if (gameOverLineRender) gameOverLineRender->SetEnabled(false);
        StopFlash();
    }
    if (gameOverLineRender) gameOverLineRender->SetEnabled(warning);
    co_await engine::NextFrame{};
}

void GameOverLineDisplayCheck::StartFlash() {
    if (flashTween.IsActive()) flashTween.Kill();
    engine::SpriteRenderer* line = gameOverLineRender.Get();
    if (!line) return;
    // The tween's callbacks hold a Ref and check it, because the renderer may be destroyed while
    // the endless tween still runs.
    engine::Ref<engine::SpriteRenderer> ref(line);
    flashTween = engine::Tween::To<glm::vec4>(
                     line, [ref] { return ref ? ref->color : glm::vec4(0.0f); },
                     [ref](const glm::vec4& c) {
                         if (ref) ref->color = c;
                     },
                     flashColor, flashDuration)
                     .SetEase(engine::Ease::InOutSine)
                     .SetLoops(-1, engine::LoopType::Yoyo);
}

void GameOverLineDisplayCheck::StopFlash() {
    if (flashTween.IsActive()) flashTween.Kill();
    // Killing the tween leaves the colour wherever the pulse had got to, so it is reset here.
    if (gameOverLineRender) gameOverLineRender->color = griginalColor;
}
