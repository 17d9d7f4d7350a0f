#include "Scripts/Managers/BallManager.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Scripts/Ball.h"
#include "Scripts/GameSounds.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/VFX/BeadPop.h"
#include "Scripts/VFX/MergeVFX.h"
#include "Scripts/WallFixer.h"
#include "engine/app/Engine.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

#include <glm/common.hpp>

#include <algorithm>

using namespace VeskStudio::Frame::_02_Manager;

namespace {

engine::Random& Rng() {
    return engine::Engine::Current().random();
}

/// Merges making this kind or a bigger one sound heavier.
constexpr BallType kBigMergeKind = BallType::HAILANBAO;

}  // namespace

void BallManager::OnStart() {
    Init();
    if (dropLine) dropLine->SetEnabled(false);
    mainCamera = engine::Camera::Main();
    playerCanInput = true;
    isUseAcc002 = false;
    AnnounceNextBall();  // the preview shows the first bead before any drop
}

void BallManager::OnDestroy() {
    UnInit();
}

void BallManager::Init() {
    subscriptions_.Add(*EventManager::Instance, ProjectConst::OnNewBallSpawnAfterMerge,
                       engine::Bind(this, &BallManager::OnNewBallSpawnAfterMerge));
    subscriptions_.Add(*EventManager::Instance, ProjectConst::OnAcc002Unuse,
                       engine::Bind(this, &BallManager::OnAcc002Unuse));
    subscriptions_.Add(*EventManager::Instance, ProjectConst::OnNextBallPreviewAsked,
                       engine::Bind(this, &BallManager::AnnounceNextBall));
    nextBallIndex = NextIndex();
}

void BallManager::AnnounceNextBall() {
    const auto index = static_cast<size_t>(nextBallIndex);
    if (index >= ballPrefabs.size()) return;
    EventManager::Instance->EventTrigger<engine::Sprite*>(ProjectConst::OnNextBallShown,
                                                          ballPrefabs[index].ballSprite);
}

void BallManager::UnInit() {
    subscriptions_.RemoveAll();
}

void BallManager::OnUpdate() {
    NoteTouchesBegunOverUI();
    // The pile moves under a held bead: its line follows.
    if (currentBall && dropLine && dropLine->enabled())
        PlaceDropLine(currentBall->transform()->position().x);
    if (!playerCanInput) return;
    if (isUseAcc002)
        BallPickingInput();
    else
        NormalInput();
}

void BallManager::NormalInput() {
    if (engine::Input::TouchCount() == 0) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    if (engine::Input::IsPointerOverUI(touch.fingerId) || BeganOverUI(touch.fingerId)) return;
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            OnPlayerClick(touch.position);
            break;
        case engine::TouchPhase::Moved:
            if (currentBall)
                OnPlayerDrag(touch.position);
            else
                OnPlayerClick(touch.position);
            break;
        case engine::TouchPhase::Ended:
            if (currentBall) OnPlayerUp();
            break;
        default:
            break;
    }
}

void BallManager::NoteTouchesBegunOverUI() {
    // Noted in every state, so that a touch begun on a button during the cooldown or the
    // picking mode is still ignored when it slides onto the board afterwards.
    for (int i = 0; i < engine::Input::TouchCount(); ++i) {
        engine::Touch touch = engine::Input::GetTouch(i);
        if (touch.phase != engine::TouchPhase::Began) continue;
        // Finger ids are reused and nothing is removed when a touch ends, so a new touch first
        // clears what an earlier one left under the same id.
        std::erase(fingersBegunOverUI_, touch.fingerId);
        if (engine::Input::IsPointerOverUI(touch.fingerId))
            fingersBegunOverUI_.push_back(touch.fingerId);
    }
}

bool BallManager::BeganOverUI(int fingerId) const {
    return std::find(fingersBegunOverUI_.begin(), fingersBegunOverUI_.end(), fingerId) !=
           fingersBegunOverUI_.end();
}

void BallManager::BallPickingInput() {
    if (engine::Input::TouchCount() == 0 || !mainCamera) return;
    engine::Touch touch = engine::Input::GetTouch(0);
    if (engine::Input::IsPointerOverUI(touch.fingerId) || touch.phase != engine::TouchPhase::Began)
        return;
    auto hit = engine::Physics::Raycast(mainCamera->ScreenPointToRay(touch.position),
                                        engine::Physics::kInfinity, whatisBallLayer);
    if (!hit) return;
    engine::GameObject* go = hit->collider ? hit->collider->gameObject() : nullptr;
    Ball* ball = go ? go->GetComponent<Ball>() : nullptr;
    EventManager::Instance->EventTrigger<Ball*>(ProjectConst::OnAcc002DoEffect, ball);
}

float BallManager::PointerWorldX(glm::vec2 screen) const {
    engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f}).x : 0.0f;
}

void BallManager::OnPlayerClick(glm::vec2 screen) {
    if (currentBall || ballPrefabs.empty()) return;
    const BallTemplate& t = ballPrefabs[static_cast<size_t>(nextBallIndex)];
    Ball* ball = PoolManager::Instance->GetGameObject<Ball>(*t.prefab);
    if (!ball) return;
    if (ballParent) ball->transform()->SetParent(ballParent.Get());
    // Set before InsideWalls and PlaceDropLine, which measure the bead through currentBall.
    // Without it HeldRadius would be 0 and the bead's centre could be placed right on a wall.
    currentBall = ball;
    float x = InsideWalls(PointerWorldX(screen));
    ball->MoveTo({x, SpawnYPos, 0.0f});
    if (dropLine) dropLine->SetEnabled(true);
    PlaceDropLine(x);
    isControlling = true;
    EventManager::Instance->EventTrigger<Ball*>(ProjectConst::OnNewBallSpawn, ball);
}

void BallManager::OnPlayerDrag(glm::vec2 screen) {
    float x = InsideWalls(PointerWorldX(screen));
    currentBall->MoveTo({x, SpawnYPos, 0.0f});
    PlaceDropLine(x);
}

float BallManager::HeldRadius() const {
    if (!currentBall || !currentBall->col) return 0.0f;
    glm::vec3 scale = currentBall->transform()->lossyScale();
    return currentBall->col->radius() * std::max(scale.x, scale.y);
}

float BallManager::InsideWalls(float x) const {
    // Released overlapping a wall, a bead is shot out of it by the solver, or through it.
    if (!wallFixer || !wallFixer->Placed()) return x;
    const float r = HeldRadius();
    const float left = wallFixer->InnerLeft() + r, right = wallFixer->InnerRight() - r;
    // With walls at -3 and 3 and a radius of 0.5, a finger at 2.8 puts the bead at 2.5. If the
    // bead is wider than the gap, left exceeds right, a range std::clamp must not be given, so the
    // bead goes to the middle.
    return left <= right ? std::clamp(x, left, right) : (left + right) * 0.5f;
}

void BallManager::PlaceDropLine(float worldX) {
    if (!dropLine || dropLine->positions.size() < 2) return;
    const float r = HeldRadius();
    // The line ends where the bead would first land: on a bead or the floor below it.
    // Depth stays as the line is authored; its far end is the longest it gets.
    const glm::vec3 farEnd = dropLine->positions.back();
    // Remembered on the first call, because the points are overwritten below with the shortened
    // line. Read back from there, the end could never move down again after a high pile.
    if (!dropLineFarY_) dropLineFarY_ = farEnd.y;
    const float top = SpawnYPos - r;
    float end = *dropLineFarY_;
    // The ray starts at the bead's lower edge and is only as long as the full line. With a drop
    // height of 7, a radius of 0.5 and a far end at -4, it starts at 6.5 and reaches 10.5 down.
    if (auto hit = engine::Physics::Raycast({{worldX, top, 0.0f}, {0.0f, -1.0f, 0.0f}}, top - end))
        end = hit->point.y;
    dropLine->positions = {{worldX, top, farEnd.z}, {worldX, end, farEnd.z}};
}

void BallManager::OnPlayerUp() {
    if (dropLine) dropLine->SetEnabled(false);
    currentBall->EnablePhysics();
    nextBallIndex = NextIndex();
    EventManager::Instance->EventTrigger<engine::Sprite*>(
        ProjectConst::OnNextBallPreview,
        ballPrefabs[static_cast<size_t>(nextBallIndex)].ballSprite);
    playerCanInput = false;
    CallLater(spawnDelay, [self = engine::Ref<BallManager>(this)] {
        if (self) self->playerCanInput = true;
    });
    isControlling = false;
    GameSounds::PlayDropBall();
    currentBall = nullptr;
}

// Walks the running sum of the weights. With 0.5, 0.3 and 0.2, a draw of 0.6 passes 0.5 and stops
// at 0.8, giving index 1. If the weights add up to less than the draw, the result is -1.
int32_t BallManager::BallIndexForDraw(float v) const {
    float sum = 0.0f;
    for (size_t i = 0; i < ballPrefabs.size(); ++i) {
        sum += ballPrefabs[i].InitialSpawnRate;
        if (v <= sum) return static_cast<int32_t>(i);
    }
    return -1;
}

int32_t BallManager::GetRandomBallIndex() {
    return BallIndexForDraw(Rng().Value());
}

int32_t BallManager::NextIndex() {
    int32_t index = GetRandomBallIndex();
    // A draw that no weight covers falls back to the first kind, so the result can index any
    // non-empty list.
    return index < 0 ? 0 : index;
}

void BallManager::OnNewBallSpawnAfterMerge(BallType kind, glm::vec3 position) {
    auto it = std::find_if(ballPrefabs.begin(), ballPrefabs.end(),
                           [kind](const BallTemplate& t) { return t.ballType == kind; });
    if (it == ballPrefabs.end()) return;
    Ball* ball = PoolManager::Instance->GetGameObject<Ball>(*it->prefab);
    if (!ball) return;
    ball->transform()->SetPosition(position);
    ball->EnablePhysics();
    if (ballParent) ball->transform()->SetParent(ballParent.Get(), true);
    if (ballMergeParticle) {
        if (auto* vfx = PoolManager::Instance->GetGameObject<MergeVFX>(*ballMergeParticle)) {
            // Just in front of the new bead, so its near side does not hide the burst.
            vfx->transform()->SetPosition(position - glm::vec3(0.0f, 0.0f, it->radius + 0.2f));
            vfx->transform()->SetLocalScale(ball->transform()->localScale() * 5.0f);
            // Halfway to the kind's own colour: the pale highlight alone vanishes on the backdrop.
            vfx->SetColor(glm::mix(it->mergeColor, it->baseColor, 0.5f));
            vfx->SetFlashColor(it->baseColor);
            vfx->SetSize(ball->transform()->localScale().x);
            vfx->PlayVFX();
        }
    }
    if (auto* pop = ball->gameObject()->GetComponent<BeadPop>()) pop->Play();
    GameSounds::PlayRandomMergePop();
    // Relies on BallType listing its kinds from small to big.
    if (kind >= kBigMergeKind) GameSounds::PlayBigMerge();
}

void BallManager::StartUseAcc003() {
    if (!ballParent) return;
    std::vector<engine::Ref<Ball>> balls;
    for (const auto& child : ballParent->gameObject()->children())
        if (Ball* b = child->GetComponent<Ball>()) balls.emplace_back(b);
    for (const engine::Ref<Ball>& ref : balls) {
        Ball* ball = ref.Get();
        if (!ball) continue;
        glm::vec2 c = Rng().InsideUnitCircle();
        float len = glm::length(c);
        c = len > 0.00001f ? c / len : glm::vec2(0.0f);
        glm::vec3 dir = glm::normalize(glm::vec3(c.x, 1.0f, c.y));
        float magnitude = Rng().Range(25.0f, 50.0f);
        // Scaled by the bead's mass, every bead rises alike: the big ones jump as visibly as
        // the small; the speed stays low enough that none leaves the jar over its walls.
        if (ball->rb)
            ball->rb->AddImpulse(dir * magnitude * kShakeSpeedPerMagnitude * ball->rb->mass());
        ball->SetIsUnderAcc003Effect(true);
        // On the manager, not the bead: a bead parked meanwhile must still lose its mark.
        StartRoutine(ResetAcc003Effect(ref, kAcc003EffectSeconds));
    }
}

// The Ref is passed by value so that the routine keeps its own copy across the wait, and it is
// tested afterwards because the bead may be gone.
engine::Routine BallManager::ResetAcc003Effect(engine::Ref<Ball> ball, float delay) {
    co_await engine::Seconds{delay};
    if (ball) ball->SetIsUnderAcc003Effect(false);
}

// Counts the direct children of ballParent, so a bead still in the player's hand is included.
int BallManager::GetBallNum() const {
    return ballParent ? static_cast<int>(ballParent->gameObject()->children().size()) : 0;
}
