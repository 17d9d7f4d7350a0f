/*
 * Shows the running score and the next bead in two boxes on a canvas. BuildBoardHud lays out the
 * boxes, then adds a BoardHud component and hands it the score text and the preview image. From
 * its start to its destruction the component listens for two EventManager events, and each event
 * updates one of the two widgets.
 */
#include "content/game/BoardHud.h"

#include "content/game/GamePrefabs.h"
#include "content/ui/Style.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Scripts/ProjectConst.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace content {

namespace {

using VeskStudio::Frame::_02_Manager::EventManager;
namespace ui = engine::ui;

}  // namespace

void BoardHud::OnStart() {
    // The EventManager must exist by the time the display starts, since Instance is used here
    // without a test.
    EventManager::Instance->AddListener(ProjectConst::OnInGameScoreUpdate, engine::Bind(this, &BoardHud::OnScore));
    EventManager::Instance->AddListener(ProjectConst::OnNextBallPreview, engine::Bind(this, &BoardHud::OnNextBallPreview));
    subscribed_ = true;
}

void BoardHud::OnDestroy() {
    // The flag covers a display destroyed before OnStart ran, the null test a shutdown in which
    // the manager went first.
    if (!subscribed_ || !EventManager::Instance) return;
    // The same object and method are bound again, because OnStart kept no handle to remove by.
    EventManager::Instance->RemoveListener(ProjectConst::OnInGameScoreUpdate, engine::Bind(this, &BoardHud::OnScore));
    EventManager::Instance->RemoveListener(ProjectConst::OnNextBallPreview,
                                           engine::Bind(this, &BoardHud::OnNextBallPreview));
}

void BoardHud::OnScore(int32_t total) {
    if (scoreText) scoreText->SetText(std::to_string(total));
}

void BoardHud::OnNextBallPreview(engine::Sprite* sprite) {
    // Without a sprite the last preview stays on screen.
    if (!nextImage || !sprite) return;
    nextImage->SetSprite(sprite);
    // Full white undoes the zero alpha that BuildBoardHud gave the image; without this the sprite
    // would be set but stay invisible.
    nextImage->color = glm::vec4(1.0f);
}

void BuildBoardHud() {
    engine::Transform* root = style::ScreenCanvas("BoardHud");
    // Boxes hang from their anchor corner, so the offsets are measured from that corner.
    ui::Image* scorePanel = style::Panel(root, "ScorePanel", {{0.5f, 1.0f}, {0.0f, -36.0f}, {340.0f, 150.0f}},
                                         style::Surface::Hud);
    style::Caption(scorePanel->transform(), "ScoreCaption", "得分", {{0.5f, 1.0f}, {0.0f, -14.0f}, {300.0f, 40.0f}});
    ui::Text* score =
        style::Title(scorePanel->transform(), "ScoreBoard", "0", {{0.5f, 0.0f}, {0.0f, 12.0f}, {320.0f, 84.0f}});
    score->gameObject()->tag = "ScoreBoard";

    // Hung from the top right corner, the box spans 36 to 206 units in from the right edge and 36
    // to 186 down from the top.
    ui::Image* nextPanel = style::Panel(root, "NextPanel", {{1.0f, 1.0f}, {-36.0f, -36.0f}, {170.0f, 150.0f}},
                                        style::Surface::Hud);
    style::Caption(nextPanel->transform(), "NextCaption", "下一个", {{0.5f, 1.0f}, {0.0f, -12.0f}, {160.0f, 36.0f}})
        ->fontSize = 28.0f;  // three characters in the narrow box
    ui::RectTransform* nextRect =
        style::Area(nextPanel->transform(), "NextBead", {{0.5f, 0.0f}, {0.0f, 14.0f}, {86.0f, 86.0f}});
    auto* next = nextRect->gameObject()->AddComponent<ui::Image>();
    next->color = glm::vec4(0.0f);  // nothing to show before the first release
    next->raycastTarget = false;

    auto* hud = root->gameObject()->AddComponent<BoardHud>();
    hud->scoreText = score;
    hud->nextImage = next;
}

}  // namespace content
