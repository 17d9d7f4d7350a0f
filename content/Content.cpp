/*
 * Ties scene names to the functions that build them: the app's entry scene goes under the shared
 * constant, the other two under literal names.
 */
#include "content/Content.h"

#include "content/boot/BootScene.h"
#include "content/game/GameScene.h"
#include "content/menu/MenuScene.h"

#include "engine/scene/SceneManager.h"

namespace content {

void RegisterScenes(engine::SceneManager& scenes) {
    scenes.Register(kBootScene, BuildBootScene);
    scenes.Register("03Menu", BuildMenuScene);
    scenes.Register("02Game", BuildGameScene);
}

}  // namespace content
