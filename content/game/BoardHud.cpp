#include "content/game/BoardHud.h"

#include "content/game/GamePrefabs.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Scripts/ProjectConst.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace content {

namespace {

using VeskStudio::Frame::_02_Manager::EventManager;
namespace ui = engine::ui;

ui::Image* Panel(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    ui::RectTransform* rect = ui::RectTransform::Create(name, parent);
    rect->Place(anchor, position, size);
    auto* image = rect->gameObject()->AddComponent<ui::Image>();
    image->color = {1.0f, 1.0f, 1.0f, 0.82f};
    image->cornerRadius = 36.0f;
    image->shadow = 18.0f;
    image->shadowColor = {0.55f, 0.3f, 0.3f, 0.25f};
    image->raycastTarget = false;
    return image;
}

ui::Text* Label(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position, glm::vec2 size,
                float fontSize, glm::vec4 color, const char* text) {
    ui::RectTransform* rect = ui::RectTransform::Create(name, parent);
    rect->Place(anchor, position, size);
    auto* label = rect->gameObject()->AddComponent<ui::Text>();
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = ui::TextAlignment::MiddleCenter;
    label->raycastTarget = false;
    label->SetText(text);
    return label;
}

}  // namespace

void BoardHud::OnStart() {
    EventManager::Instance->AddListener(ProjectConst::OnInGameScoreUpdate, engine::Bind(this, &BoardHud::OnScore));
    EventManager::Instance->AddListener(ProjectConst::OnNextBallPreview, engine::Bind(this, &BoardHud::OnNextBallPreview));
    subscribed_ = true;
}

void BoardHud::OnDestroy() {
    if (!subscribed_ || !EventManager::Instance) return;
    EventManager::Instance->RemoveListener(ProjectConst::OnInGameScoreUpdate, engine::Bind(this, &BoardHud::OnScore));
    EventManager::Instance->RemoveListener(ProjectConst::OnNextBallPreview,
                                           engine::Bind(this, &BoardHud::OnNextBallPreview));
}

void BoardHud::OnScore(int32_t total) {
    if (scoreText) scoreText->SetText(std::to_string(total));
}

void BoardHud::OnNextBallPreview(engine::Sprite* sprite) {
    if (!nextImage || !sprite) return;
    nextImage->SetSprite(sprite);
    nextImage->color = glm::vec4(1.0f);
}

void BuildBoardHud() {
    engine::GameObject* canvasObject = ui::RectTransform::Create("BoardHud")->gameObject();
    canvasObject->AddComponent<ui::Canvas>();
    auto* scaler = canvasObject->AddComponent<ui::CanvasScaler>();
    scaler->referenceResolution = {1080.0f, 1920.0f};
    scaler->matchWidthOrHeight = 0.0f;
    engine::Transform* root = canvasObject->transform();

    const glm::vec4 ink{0.45f, 0.25f, 0.28f, 1.0f};
    // Boxes hang from their anchor corner, so the offsets are measured from that corner.
    ui::Image* scorePanel = Panel("ScorePanel", root, {0.5f, 1.0f}, {0.0f, -36.0f}, {340.0f, 150.0f});
    Label("ScoreCaption", scorePanel->transform(), {0.5f, 1.0f}, {0.0f, -14.0f}, {300.0f, 40.0f}, 32.0f,
          {0.65f, 0.45f, 0.47f, 1.0f}, "得分");
    ui::Text* score = Label("ScoreBoard", scorePanel->transform(), {0.5f, 0.0f}, {0.0f, 12.0f}, {320.0f, 84.0f},
                            68.0f, ink, "0");
    score->bold = true;
    score->gameObject()->tag = "ScoreBoard";

    ui::Image* nextPanel = Panel("NextPanel", root, {1.0f, 1.0f}, {-36.0f, -36.0f}, {170.0f, 150.0f});
    Label("NextCaption", nextPanel->transform(), {0.5f, 1.0f}, {0.0f, -12.0f}, {160.0f, 36.0f}, 28.0f,
          {0.65f, 0.45f, 0.47f, 1.0f}, "下一个");
    ui::RectTransform* nextRect = ui::RectTransform::Create("NextBead", nextPanel->transform());
    nextRect->Place({0.5f, 0.0f}, {0.0f, 14.0f}, {86.0f, 86.0f});
    auto* next = nextRect->gameObject()->AddComponent<ui::Image>();
    next->color = glm::vec4(0.0f);  // nothing to show before the first release
    next->raycastTarget = false;

    auto* hud = canvasObject->AddComponent<BoardHud>();
    hud->scoreText = score;
    hud->nextImage = next;
}

}  // namespace content
