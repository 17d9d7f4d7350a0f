#pragma once
// "03Menu": the menu's camera and backdrop, with a start button and the last game's score.
// The main panel opens over it once the panel registry exists; until then this start
// button is how a player begins a game.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>

namespace engine {
class Scene;
namespace ui {
class Text;
}
}  // namespace engine

namespace content {

class MenuStart : public engine::Behaviour {
public:
    engine::Ref<engine::ui::Text> lastScoreText;
    void StartGame();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnGameOver(int32_t score);
    bool subscribed_ = false;
};

void BuildMenuScene(engine::Scene& scene);

}  // namespace content
