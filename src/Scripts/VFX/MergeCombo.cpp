#include "Scripts/VFX/MergeCombo.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Scripts/ProjectConst.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <glm/common.hpp>

#include <algorithm>

using VeskStudio::Frame::_02_Manager::EventManager;

std::string MergeCombo::TextFor(int chain) {
    return "连击 ×" + std::to_string(chain);
}

void MergeCombo::OnStart() {
    if (comboText) comboText->gameObject()->SetActive(false);
    if (EventManager* bus = EventManager::Instance.Get())
        subscriptions_.Add(*bus, ProjectConst::OnNewBallSpawnAfterMerge,
                           engine::Bind(this, &MergeCombo::OnMerge));
}

void MergeCombo::OnDestroy() {
    subscriptions_.RemoveAll();
}

void MergeCombo::OnMerge(BallType, glm::vec3 position) {
    const double now = engine::Time::timeAsDouble();
    // A gap of exactly chainSeconds still counts. The far past start value of lastMergeAt_ makes
    // the first merge begin at 1.
    chain_ = now - lastMergeAt_ <= chainSeconds ? chain_ + 1 : 1;
    lastMergeAt_ = now;
    if (chain_ >= 2) Show(position);
}

void MergeCombo::Show(glm::vec3 world) {
    engine::Camera* camera = engine::Camera::Main();
    if (!comboText || !camera) return;
    auto* rect = comboText->transform()->As<engine::ui::RectTransform>();
    const engine::ui::Canvas* canvas = rect ? rect->canvas() : nullptr;
    if (!rect || !canvas) return;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    const float scale = std::max(canvas->scaleFactor(), 1e-4f);
    // Centred over the merge, kept whole on the canvas near the jar's sides.
    const glm::vec2 canvasSize =
        glm::vec2(engine::Screen::width(), engine::Screen::height()) / scale;
    const glm::vec2 half = rect->size() * 0.5f;
    glm::vec2 at = glm::vec2(screen.x, screen.y) / scale + glm::vec2(0.0f, lift);
    at = glm::clamp(at, half, glm::max(canvasSize - half, half));
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(at);
    comboText->SetText(TextFor(chain_));
    comboText->gameObject()->SetActive(true);
    engine::Tween::KillTweensOf(rect);
    rect->SetLocalScale(glm::vec3(0.6f));
    engine::Tween::Scale(rect, 1.0f, 0.18f).SetEase(engine::Ease::OutBack);
    shownFor_ = 0.0f;
}

void MergeCombo::OnUpdate() {
    if (!comboText || !comboText->gameObject()->activeSelf()) return;
    shownFor_ += engine::Time::deltaTime();
    if (shownFor_ >= showSeconds) comboText->gameObject()->SetActive(false);
}
