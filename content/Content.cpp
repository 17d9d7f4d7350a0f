#include "content/Content.h"

#include "content/boot/BootScene.h"

#include "engine/scene/SceneManager.h"

namespace content {

namespace {
// The menu and the board; their objects come with the panels and the board.
void BuildMenu(engine::Scene&) {}
void BuildGame(engine::Scene&) {}
}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(kBootScene, BuildBootScene);
    scenes.Register("03Menu", BuildMenu);
    scenes.Register("02Game", BuildGame);
}

}  // namespace content
