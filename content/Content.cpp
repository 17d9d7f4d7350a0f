#include "content/Content.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"

namespace content {

namespace {

void BuildBoot(engine::Scene&) {
    engine::GameObject* root = engine::GameObject::Create("GameRoot");
    root->KeepAcrossScenes();
}

}  // namespace

void RegisterScenes(engine::SceneManager& scenes) { scenes.Register(kBootScene, BuildBoot); }

}  // namespace content
