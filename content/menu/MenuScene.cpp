#include "content/menu/MenuScene.h"

#include "content/game/GamePrefabs.h"
#include "content/game/GameScene.h"
#include "content/ui/Style.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/05_Scene/LoadSceneManager.h"
#include "Scripts/ProjectConst.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <string>

namespace content {

namespace {

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::LoadSceneManager;
namespace ui = engine::ui;

void BuildBackdrop() {
    engine::GameObject* cameraObject = engine::GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0.0f, 0.0f, BoardLayout::kCameraZ});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->projection = engine::Camera::Projection::Orthographic;
    camera->orthographicSize = BoardLayout::kCameraSize;
    camera->clearColor = GameArt().clearColor;

    const GameArtSet& art = GameArt();
    engine::GameObject* bg = engine::GameObject::Create("Background");
    bg->transform()->SetPosition({0.0f, 0.0f, 30.0f});
    bg->AddComponent<engine::SpriteRenderer>(art.background)->sortingOrder = -100;
    engine::GameObject* cat = engine::GameObject::Create("Cat");
    cat->transform()->SetPosition({0.0f, 1.6f, 0.0f});
    cat->transform()->SetLocalScale(glm::vec3(2.2f));
    cat->AddComponent<engine::SpriteRenderer>(art.cat);
    for (float x : {-0.203f, 0.203f}) {  // pupils in the painted eye whites, glancing up
        engine::GameObject* pupil = engine::GameObject::Create("Pupil", cat->transform());
        pupil->transform()->SetLocalPosition({x, 0.254f, -0.1f});
        pupil->transform()->SetLocalScale({0.16f, 0.2f, 1.0f});
        auto* r = pupil->AddComponent<engine::SpriteRenderer>(art.disc);
        r->color = art.pupilColor;
        r->sortingOrder = 1;
    }
    // A few beads around the cat, as on the board.
    const int kinds[] = {1, 4, 7, 9, 12, 3};
    const glm::vec3 spots[] = {{-3.6f, 4.6f, 0}, {3.4f, 5.0f, 0}, {-3.9f, -1.6f, 0},
                               {3.8f, -1.2f, 0}, {4.3f, 7.6f, 0}, {2.6f, 3.0f, 0}};
    for (int i = 0; i < 6; ++i) {
        engine::GameObject* bead = engine::GameObject::Create("Bead");
        bead->transform()->SetPosition(spots[i]);
        bead->transform()->SetLocalScale(glm::vec3(0.9f + 0.12f * static_cast<float>(i % 3)));
        bead->AddComponent<engine::SpriteRenderer>(art.beads[static_cast<size_t>(kinds[i] - 1)]);
    }
}

}  // namespace

void MenuStart::OnStart() {
    EventManager::Instance->AddListener(ProjectConst::OnGameOver, engine::Bind(this, &MenuStart::OnGameOver));
    subscribed_ = true;
}

void MenuStart::OnDestroy() {
    if (subscribed_ && EventManager::Instance)
        EventManager::Instance->RemoveListener(ProjectConst::OnGameOver, engine::Bind(this, &MenuStart::OnGameOver));
}

void MenuStart::OnGameOver(int32_t score) {
    if (lastScoreText) lastScoreText->SetText("上局得分 " + std::to_string(score));
}

void MenuStart::StartGame() {
    if (LoadSceneManager::Instance) LoadSceneManager::Instance->LoadSceneAsync("02Game");
}

void BuildMenuScene(engine::Scene&) {
    BuildBackdrop();
    engine::Transform* root = style::ScreenCanvas("MenuCanvas");
    style::Label(root, "Title", "珠光宝气", {{0.5f, 1.0f}, {0.0f, -230.0f}, {900.0f, 150.0f}},
                 style::TextRole::Display);
    ui::Text* last = style::Caption(root, "LastScore", "", {{0.5f, 0.0f}, {0.0f, 640.0f}, {800.0f, 70.0f}});
    last->fontSize = 44.0f;  // the one line under the title that matters before a game
    ui::Button* button =
        style::PrimaryButton(root, "startGameBtn", "开始游戏", {{0.5f, 0.0f}, {0.0f, 380.0f}, {560.0f, 170.0f}});

    auto* start = root->gameObject()->AddComponent<MenuStart>();
    start->lastScoreText = last;
    button->onClick.Add(engine::Bind(start, &MenuStart::StartGame));
}

}  // namespace content
