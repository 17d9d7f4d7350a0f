#include "sandbox/SandboxScene.h"

#include "sandbox/SandboxArena.h"
#include "sandbox/SandboxArt.h"
#include "sandbox/SandboxPrefabs.h"

#include "Frame/02_Manager/01_Mono/MonoManager.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/07_UI/UIDamageTextManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/13_Wave/WaveManager.h"
#include "Frame/03_System/05_Buff/SimpleBuffEffectData.h"
#include "Frame/GameRoot/GameRoot.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace sandbox {

namespace {

namespace ui = engine::ui;
using namespace VeskStudio::Frame;
using namespace VeskStudio::Frame::_02_Manager;
using engine::GameObject;

/// The buff the sword stacks: up to three layers for five seconds, healing a little a second.
_03_System::_05_Buff::BuffConfig& RageBuff() {
    // Built once and kept for the whole run: the hero stores its address and looks the buff up
    // with that same pointer.
    static _03_System::_05_Buff::BuffConfig rage = [] {
        _03_System::_05_Buff::BuffConfig config;
        config.buffName = "狂怒";
        // At three layers SandboxHero::OnUpdate sets the attack multiplier to 0.75.
        config.maxLayer = 3;
        config.duration = 5.0f;
        config.periodicTime = 1.0f;
        auto heal = std::make_shared<_03_System::_05_Buff::SimpleBuffEffectData>();
        heal->fixedValue = 2.0f;
        config.periodicEffect = heal;
        return config;
    }();
    return rage;
}

ui::Text* Label(engine::Transform* parent, const char* name, const char* text, glm::vec2 anchor,
                glm::vec2 at, glm::vec2 size, float fontSize) {
    auto* rect = ui::RectTransform::Create(name, parent);
    rect->Place(anchor, at, size);
    auto* label = rect->gameObject()->AddComponent<ui::Text>();
    label->SetText(text);
    label->fontSize = fontSize;
    label->alignment = ui::TextAlignment::MiddleCenter;
    label->raycastTarget = false;
    return label;
}

ui::Image* Box(engine::Transform* parent, const char* name, glm::vec2 anchor, glm::vec2 at,
               glm::vec2 size, glm::vec4 color, float radius) {
    auto* rect = ui::RectTransform::Create(name, parent);
    rect->Place(anchor, at, size);
    auto* image = rect->gameObject()->AddComponent<ui::Image>();
    image->color = color;
    image->cornerRadius = radius;
    return image;
}

void BuildCanvas(GameObject* root, UIManager& manager) {
    auto* canvas = ui::RectTransform::Create("Canvas", root->transform());
    canvas->gameObject()->AddComponent<ui::Canvas>();
    auto* scaler = canvas->gameObject()->AddComponent<ui::CanvasScaler>();
    scaler->referenceResolution = {1080.0f, 1920.0f};
    manager._canvas = canvas->gameObject();
    engine::Ref<GameObject>* layers[] = {&manager.layer01, &manager.layer02, &manager.layer03,
                                         &manager.layer04, &manager.layer05};
    for (int i = 0; i < 5; ++i) {
        auto* layer = ui::RectTransform::Create("layer0" + std::to_string(i + 1), canvas);
        layer->Stretch();
        *layers[i] = layer->gameObject();
    }
    auto* world = ui::RectTransform::Create("WorldCanvas", root->transform());
    world->SetSizeDelta({1080.0f, 1920.0f});
    world->SetLocalScale(glm::vec3(20.0f / 1920.0f));
    world->gameObject()->AddComponent<ui::Canvas>()->renderMode = ui::RenderMode::World;
    manager.worldCanvas = world->gameObject();
    auto* w1 = ui::RectTransform::Create("Wlayer01", world);
    w1->Stretch();
    manager.Wlayer01 = w1->gameObject();
    manager.collectivItemPrefab = &CoinPrefab();
    manager.itemRandNum = {3, 6};
    manager.tweenDelay = 0.08f;
}

void BuildJoystick(engine::Transform* layer, SandboxHero& hero) {
    // The lower part of the screen is the stick's zone: a press anywhere there puts it down.
    // Unseen, but it catches presses all the same.
    ui::Image* zone = Box(layer, "JoystickZone", {0.5f, 0.0f}, {0.0f, 0.0f}, {1080.0f, 900.0f},
                          glm::vec4(0.0f), 0);
    ui::Image* outline = Box(zone->transform(), "Outline", {0.0f, 0.0f}, {0.0f, 0.0f},
                             {300.0f, 300.0f}, glm::vec4(1, 1, 1, 0.25f), 150.0f);
    outline->raycastTarget = false;
    outline->rectTransform()->SetPivot({0.5f, 0.5f});  // put down centred on the finger
    ui::Image* handle = Box(zone->transform(), "Handle", {0.0f, 0.0f}, {0.0f, 0.0f},
                            {130.0f, 130.0f}, glm::vec4(1, 1, 1, 0.7f), 65.0f);
    handle->raycastTarget = false;
    // The handle moves over the outline but is not part of it, so it hides with it below.
    handle->transform()->SetParent(outline->transform(), false);
    handle->rectTransform()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, {130.0f, 130.0f});
    auto* stick = zone->gameObject()->AddComponent<UIMobileJoystick>();
    stick->JoystickOutline = outline->rectTransform();
    stick->JoystickHandler = handle->rectTransform();
    stick->moveFactor = 1080.0f;
    hero.joystick = stick;
}

void BuildHud(engine::Transform* canvas, engine::Transform* layer, SandboxArena& arena) {
    const glm::vec4 panel(0.08f, 0.09f, 0.14f, 0.75f);
    ui::Image* top =
        Box(layer, "TopBar", {0.5f, 1.0f}, {0.0f, -30.0f}, {1020.0f, 120.0f}, panel, 30.0f);
    top->raycastTarget = false;
    arena.waveText = Label(top->transform(), "waveText", "准备…", {0.0f, 0.5f}, {30.0f, 0.0f},
                           {620.0f, 100.0f}, 48.0f);
    // The coin counter sits on the canvas itself: the flying coins are its siblings.
    ui::Image* counter = Box(canvas, "CoinCounter", {0.5f, 0.5f}, {370.0f, 870.0f}, {230.0f, 96.0f},
                             glm::vec4(0.3f, 0.24f, 0.08f, 0.9f), 48.0f);
    counter->raycastTarget = false;
    static const auto coinLook = Disc({1.0f, 0.8f, 0.2f, 1.0f});
    ui::Image* icon = Box(counter->transform(), "icon", {0.0f, 0.5f}, {48.0f, 0.0f}, {64.0f, 64.0f},
                          glm::vec4(1), 0);
    icon->SetSprite(coinLook);
    arena.coinText = Label(counter->transform(), "coinText", "0", {0.0f, 0.5f}, {150.0f, 0.0f},
                           {120.0f, 80.0f}, 52.0f);
    arena.coinCounter = counter->gameObject();
    arena.buffText =
        Label(layer, "buffText", "", {0.5f, 1.0f}, {0.0f, -190.0f}, {700.0f, 70.0f}, 44.0f);
    arena.buffText->color = {1.0f, 0.55f, 0.35f, 1.0f};
    ui::Image* button = Box(layer, "skillBtn", {1.0f, 0.0f}, {-60.0f, 140.0f}, {220.0f, 220.0f},
                            glm::vec4(0.95f, 0.72f, 0.25f, 0.95f), 110.0f);
    arena.skillBtn = button->gameObject()->AddComponent<ui::Button>();
    arena.skillText = Label(button->transform(), "skillText", "剑气", {0.5f, 0.5f}, {0.0f, 0.0f},
                            {200.0f, 90.0f}, 52.0f);
    arena.skillText->color = {0.25f, 0.12f, 0.05f, 1.0f};
    arena.doneText = Label(layer, "doneText", "全部波次完成！", {0.5f, 0.5f}, {0.0f, 200.0f},
                           {900.0f, 140.0f}, 90.0f);
    arena.doneText->gameObject()->SetActive(false);
}

// Returns the hero and hands the sword skill out through the parameter, as the arena needs both.
// The enemy parent and the joystick are still unset here; BuildSandbox and BuildJoystick fill them
// in.
SandboxHero* BuildHero(SandboxSwordSkill*& sword) {
    GameObject* go = GameObject::Create(kHero);
    static const auto look = Disc({0.3f, 0.6f, 1.0f, 1.0f});
    // Drawn above the ground, whose order is -10.
    go->AddComponent<engine::SpriteRenderer>(look)->sortingOrder = 5;
    go->transform()->SetLocalScale(glm::vec3(1.3f));
    auto* stat = go->AddComponent<_03_System::_03_Stat::CharacterStat>();
    stat->MaxHP.Init(100.0f, stat);
    stat->CurrentHP = 100.0f;
    stat->Attack.Init(12.0f, stat);
    stat->CritChance.Init(0.2f, stat);
    stat->CritDamage.Init(2.0f, stat);
    stat->AttackSpeed.Init(2.0f, stat);
    // Enemies stop 1.1 from the hero, well inside this range, so any that arrive can be attacked.
    stat->AttackRange.Init(2.6f, stat);
    auto* buffs = go->AddComponent<_03_System::_05_Buff::BuffController>();
    buffs->buffEffectResolver = go->AddComponent<SandboxBuffResolver>();
    sword = go->AddComponent<SandboxSwordSkill>();
    // Shorter than the rage buff's 5 seconds, so a prompt second cast can add a layer while the
    // first still runs.
    sword->cooldown = 4.0f;
    auto* hero = go->AddComponent<SandboxHero>();
    hero->stat = stat;
    hero->buffs = buffs;
    hero->rage = &RageBuff();
    return hero;
}

void BuildWorld() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform()->SetPosition({0.0f, 0.0f, -20.0f});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->projection = engine::Camera::Projection::Orthographic;
    camera->orthographicSize = 10.0f;
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 100.0f;
    camera->clearColor = {0.13f, 0.2f, 0.16f, 1.0f};
    GameObject* ground = GameObject::Create("Ground");
    static const auto floor =
        std::make_shared<engine::Sprite>(engine::Texture::Solid({0.2f, 0.32f, 0.24f, 1.0f}), 1.0f);
    ground->AddComponent<engine::SpriteRenderer>(floor)->sortingOrder = -10;
    ground->transform()->SetPosition({0.0f, 0.0f, 5.0f});
    ground->transform()->SetLocalScale({11.5f, 15.5f, 1.0f});
}

void BuildWaves(GameObject* root) {
    auto* waves = root->AddComponent<WaveManager>();
    waves->StartDelay = 1;
    WaveConfig wave;
    wave.waveDuration = 12.0f;
    wave.postWaveDelay = 3.0f;
    wave.spawnPhases.push_back({0.0f, 0.75f, &EnemyPrefab(), 2.0f});
    // Two copies of the same settings, so a change to wave above affects both.
    waves->WaveConfigs = {wave, wave};
}

void BuildSandbox(engine::Scene&) {
    GameObject* root = GameObject::Create("SandboxRoot");
    root->AddComponent<GameRoot>();  // no main scene: it only initialises the managers below
    // The canvas, the pool root and the arena's subscriptions rely on these managers, so they are
    // added before anything else is built.
    root->AddComponent<EventManager>();
    root->AddComponent<PoolManager>()->PoolRoot = GameObject::Create("PoolRoot", root->transform());
    auto* uiManager = root->AddComponent<UIManager>();
    root->AddComponent<MonoManager>();
    BuildCanvas(root, *uiManager);
    BuildWorld();

    SandboxSwordSkill* sword = nullptr;
    SandboxHero* hero = BuildHero(sword);
    // Hero and arena must share this one parent: the arena spawns enemies under it, and the hero
    // searches its children for targets.
    GameObject* enemies = GameObject::Create(kEnemies);
    hero->enemies = enemies;

    auto* numbers = root->AddComponent<UIDamageTextManager>();
    numbers->damageTextPrefab = &DamageTextPrefab();
    numbers->spawnRange = {0.1f, 0.5f};
    // Raised by 0.9 and moved to z = -1, nearer to the camera than the tokens.
    numbers->offset = {0.0f, 0.9f, -1.0f};

    auto* arena = root->AddComponent<SandboxArena>();
    arena->hero = hero;
    arena->sword = sword;
    arena->enemies = enemies;
    // Valid because BuildCanvas has already filled in _canvas.
    auto* canvas = uiManager->_canvas->transform();
    BuildJoystick(uiManager->layer01->transform(), *hero);
    BuildHud(canvas, uiManager->layer02->transform(), *arena);
    BuildWaves(root);
}

}  // namespace

void RegisterSandboxScene(engine::SceneManager& scenes) {
    // Hands over the builder function without calling it here.
    scenes.Register(kSandboxScene, BuildSandbox);
}

}  // namespace sandbox
