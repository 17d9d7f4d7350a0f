#include "content/Content.h"

#include "content/boot/BootScene.h"
#include "content/game/GameScene.h"

#include "engine/scene/SceneManager.h"

namespace content {

namespace {
// The menu's objects come with its panels.
void BuildMenu(engine::Scene&) {}
}  // namespace

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(kBootScene, BuildBootScene);
    scenes.Register("03Menu", BuildMenu);
    scenes.Register("02Game", BuildGameScene);
}

}  // namespace content
