#pragma once
// A small score and next-bead display for the board. The score text is tagged
// "ScoreBoard", where reward items fly. The in-game panel takes this place once it exists.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>

namespace engine {
class Sprite;
namespace ui {
class Image;
class Text;
}  // namespace ui
}  // namespace engine

namespace content {

class BoardHud : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> scoreText;
    engine::Ref<engine::ui::Image> nextImage;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnScore(int32_t total);
    void OnNextBallPreview(engine::Sprite* sprite);
    bool subscribed_ = false;
};

/// Builds the display (a canvas of its own) into the active scene.
void BuildBoardHud();

}  // namespace content
