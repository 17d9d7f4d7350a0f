#include "content/Content.h"

#include "content/boot/BootScene.h"
#include "content/game/GameScene.h"
#include "content/menu/MenuScene.h"

#include "Scripts/SceneNames.h"
#include "engine/scene/SceneManager.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(kBootScene, BuildBootScene);
    scenes.Register(SceneNames::kMenu, BuildMenuScene);
    scenes.Register(SceneNames::kGame, BuildGameScene);
}

}  // namespace content
