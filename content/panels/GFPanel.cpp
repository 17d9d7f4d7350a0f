// The workshop panel: a desk with the 3D bracelet (twelve slots on a silk cord, drawn by
// the panel's own camera inside a window of the desk), the clear and make buttons, the
// cover that slides over the desk while a bracelet is being made, the stock list below,
// and the popup that shows a finished bracelet's beads.
//
// Everything outside the desk's window is opaque, so the menu below does not show
// through; the window is where the desk camera clears and draws.

#include "content/panels/GFPanel.h"
#include "content/panels/PanelPaths.h"

#include "content/art/BeadKinds.h"
#include "content/art/GemShaders.h"
#include "content/panels/RectMeshCamera.h"
#include "content/ui/Style.h"
#include "content/ui/VerticalStack.h"

#include "Scripts/GemLook.h"
#include "Scripts/UI/UI_GFPanel.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <glm/trigonometric.hpp>

#include <cmath>
#include <string>

namespace content {

namespace {

namespace ui = engine::ui;

// Authored values.
constexpr const char* kTimerId = "GF_MakingTimer";
// One hour, given to the panel as its makingTimer when the template is built.
constexpr int32_t kMakingSeconds = 3600;
constexpr const char* kSpeedUpPlacement = "gf_speed_up";

// The desk, from the top of the screen; its window is where the bracelet is drawn.
constexpr float kDeskTop = 270.0f;
constexpr float kDeskHeight = 892.0f;
// The window keeps clear of the main panel's title above it and its arrows and name below
// (the name's characters start at 1115): whatever of a lower panel lies inside it would be
// drawn over the beads. The ring and its beads (about 59 px) fit inside with a little air.
constexpr glm::vec2 kWindowCentre{540.0f, 798.5f};  // from the top left
constexpr glm::vec2 kWindowSize{760.0f, 627.0f};
constexpr float kRingRadius = 240.0f;
constexpr float kCordRadius = 7.0f;
constexpr float kBotAreaHeight = 700.0f;

const glm::vec4 kVelvet = style::Rgb(0xF7E1E3);

ui::Image* Fill(engine::Transform* parent, const char* name, const style::Box& box,
                glm::vec4 colour) {
    ui::Image* image = style::Panel(parent, name, box, style::Surface::Inset);
    image->color = colour;
    image->cornerRadius = 0.0f;
    return image;
}

/// Opaque everywhere but the desk's window, in four bands that reach the screen's edges
/// however wide or tall it is (a lower panel showing past them would be drawn over the desk).
void BuildBackdrop(engine::Transform* root) {
    const float top = kWindowCentre.y - kWindowSize.y * 0.5f;
    const float bottom = kWindowCentre.y + kWindowSize.y * 0.5f;
    const float halfWindow = kWindowSize.x * 0.5f;
    const glm::vec4 c = style::kBackdropTop;
    auto band = [&](const char* name, glm::vec2 anchorMin, glm::vec2 anchorMax, glm::vec2 pivot,
                    glm::vec2 position, glm::vec2 sizeDelta) {
        auto* rect = dynamic_cast<ui::RectTransform*>(Fill(root, name, {}, c)->transform());
        rect->SetAnchors(anchorMin, anchorMax);
        rect->SetPivot(pivot);
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(sizeDelta);
    };
    band("bandTop", {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0, 0}, {0, top});
    band("bandBottom", {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0, -bottom}, {0, -bottom});
    band("bandLeft", {0.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}, {0, -top},
         {-halfWindow, kWindowSize.y});
    band("bandRight", {0.5f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {0, -top},
         {-halfWindow, kWindowSize.y});
    // A thin frame round the window.
    const glm::vec4 edge = style::kTrack;
    const float t = 6.0f;
    const float besideWindow = halfWindow + t * 0.5f;
    Fill(root, "frameTop", {{0.5f, 1.0f}, {0, -top + t}, {kWindowSize.x + 2 * t, t}}, edge);
    Fill(root, "frameBottom", {{0.5f, 1.0f}, {0, -bottom}, {kWindowSize.x + 2 * t, t}}, edge);
    Fill(root, "frameLeft", {{0.5f, 1.0f}, {-besideWindow, -top}, {t, kWindowSize.y}}, edge);
    Fill(root, "frameRight", {{0.5f, 1.0f}, {besideWindow, -top}, {t, kWindowSize.y}}, edge);
}

void BuildTopBar(engine::Transform* root, UI_GFPanel& panel) {
    panel.backBtn = style::SecondaryButton(root, panels::gf::kBackBtn, "返回",
                                           {{0.0f, 1.0f}, {40, -56}, {200, 104}});
    style::Title(root, "title", "手串工坊", {{0.5f, 1.0f}, {0, -56}, {420, 104}})->fontSize = 72.0f;
    ui::Image* coins = style::Panel(root, panels::gf::kCoinBar,
                                    {{1.0f, 1.0f}, {-40, -56}, {300, 104}}, style::Surface::Hud);
    ui::Image* coin = style::Panel(coins->transform(), "coinIcon",
                                   {{0.0f, 0.5f}, {22, 0}, {60, 60}}, style::Surface::Inset);
    coin->color = style::kCoin;
    coin->cornerRadius = 30.0f;
    style::Caption(coin->transform(), "mark", "珠", {{0.5f, 0.5f}, {0, 0}, {60, 60}})->color =
        style::kOnAccent;
    ui::Text* balance = style::Title(coins->transform(), panels::gf::kBallCoinText, "0",
                                     {{0.0f, 0.5f}, {96, 0}, {190, 80}});
    balance->alignment = ui::TextAlignment::MiddleLeft;
    balance->fontSize = 50.0f;
    panel.ballCoinText = balance;
    style::Caption(root, "hint", "依次放入12颗珠子；点选两颗珠子可交换位置",
                   {{0.5f, 1.0f}, {0, -196}, {1000, 56}});
}

engine::GameObject* MeshObject(const char* name, engine::Transform* parent,
                               std::shared_ptr<engine::Mesh> mesh, glm::vec4 colour,
                               glm::vec4 sheen) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLayer(kDeskMeshLayer);
    go->AddComponent<engine::MeshFilter>(std::move(mesh));
    auto material = std::make_shared<engine::Material>(GemShaders::Gem());
    material->SetColor(colour);
    material->SetVector(GemLook::HighlightColor, sheen);
    go->AddComponent<engine::MeshRenderer>(std::move(material));
    return go;
}

/// The cord and the twelve slots, slot 0 at the top and on clockwise as seen.
void BuildBracelet(ui::RectTransform* desk, UI_GFPanel& panel) {
    ui::RectTransform* container = style::Area(
        desk, "makeContainer", {{0.5f, 1.0f}, {0, -(kWindowCentre.y - kDeskTop)}, {1, 1}});
    panel.makeContainer = container->gameObject();
    MeshObject("cord", container, engine::Mesh::Torus(kRingRadius, kCordRadius, 144, 12),
               style::Rgb(0xE3CDB0), style::Rgb(0xFFF3DD));
    for (int slot = 0; slot < UI_GFPanel::kSlotCount; ++slot) {
        const float a =
            glm::radians(90.0f - 360.0f / UI_GFPanel::kSlotCount * static_cast<float>(slot));
        engine::GameObject* s =
            engine::GameObject::Create("slot" + std::to_string(slot), container);
        s->SetLayer(kDeskMeshLayer);
        s->transform()->SetLocalPosition(
            {kRingRadius * std::cos(a), kRingRadius * std::sin(a), 0.0f});
        panel.ballSlots.emplace_back(s->transform());
    }
}

// The camera object hangs from the root, but its area is the window rect inside the desk, so the
// window has to exist before this is called.
void BuildDeskCamera(engine::Transform* root, ui::RectTransform* window) {
    engine::GameObject* go = engine::GameObject::Create("DeskCamera", root);
    go->AddComponent<engine::Camera>();
    auto* camera = go->AddComponent<RectMeshCamera>();
    camera->area = window;
    camera->background = kVelvet;
}

void BuildCover(ui::RectTransform* desk, UI_GFPanel& panel) {
    ui::Image* cover = style::Panel(desk, panels::gf::kCoverObject,
                                    {{0.5f, 0.5f}, {0, UI_GFPanel::kCoverAwayY}, {1000, 870}});
    panel.coverObject = cover->gameObject();
    engine::Transform* c = cover->transform();
    style::Title(c, "title", "手串制作中", {{0.5f, 1.0f}, {0, -150}, {800, 110}})->fontSize = 84.0f;
    style::Caption(c, "caption", "关闭游戏也会继续制作", {{0.5f, 1.0f}, {0, -270}, {800, 56}});
    ui::Text* left = style::Label(c, panels::gf::kMakeCountDownTimerText, "剩余 00:00:00",
                                  {{0.5f, 1.0f}, {0, -380}, {860, 150}}, style::TextRole::Display);
    left->fontSize = 104.0f;
    left->color = style::kRose;
    panel.makeCountDownTimerText = left;
    panel.makeTimerAccBtn = style::PrimaryButton(c, panels::gf::kMakeTimerAccBtn, "看视频加速",
                                                 {{0.5f, 0.0f}, {0, 120}, {520, 150}});
    style::Caption(c, "accHint", "看完视频，5秒后完成", {{0.5f, 0.0f}, {0, 50}, {700, 50}});
}

void BuildDesk(engine::Transform* root, UI_GFPanel& panel) {
    ui::RectTransform* desk =
        style::Area(root, panels::gf::kDesk, {{0.5f, 1.0f}, {0, -kDeskTop}, {1080, kDeskHeight}});
    desk->gameObject()->AddComponent<ui::RectMask>();
    ui::RectTransform* window = style::Area(
        desk, panels::gf::kWindow,
        {{0.5f, 1.0f}, {0, -(kWindowCentre.y - kWindowSize.y * 0.5f - kDeskTop)}, kWindowSize});
    BuildDeskCamera(root, window);
    BuildBracelet(desk, panel);
    panel.clearBtn = style::SecondaryButton(desk, panels::gf::kClearBtn, "清空",
                                            {{0.5f, 1.0f}, {-250, -14}, {300, 112}});
    panel.makeBtn = style::PrimaryButton(desk, panels::gf::kMakeBtn, "开始制作",
                                         {{0.5f, 1.0f}, {170, -14}, {460, 112}});
    BuildCover(desk, panel);
}

void BuildStock(engine::Transform* root, UI_GFPanel& panel) {
    style::Title(root, "stockTitle", "珠子库存", {{0.5f, 0.0f}, {0, kBotAreaHeight + 2}, {600, 56}})
        ->fontSize = 44.0f;
    ui::Image* area =
        style::Panel(root, panels::gf::kBotArea, {{0.5f, 0.0f}, {0, 0}, {1080, kBotAreaHeight}});
    area->cornerRadius = style::kCardRadius;
    auto* bot = dynamic_cast<ui::RectTransform*>(area->transform());
    panel.botArea = bot;

    ui::RectTransform* view = ui::RectTransform::Create(panels::gf::kScrollView, bot);
    view->Stretch(20.0f);
    view->gameObject()->AddComponent<ui::RectMask>();
    auto* hit = view->gameObject()->AddComponent<ui::Image>();
    hit->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);  // catches drags between rows
    auto* scroll = view->gameObject()->AddComponent<ui::ScrollRect>();
    ui::RectTransform* content =
        style::Area(view, "ballInfoContainer", {{0.5f, 1.0f}, {0, 0}, {1000, 0}});
    auto* stack = content->gameObject()->AddComponent<VerticalStack>();
    stack->spacing = 16.0f;
    stack->padding = 12.0f;
    scroll->content = content;
    scroll->viewport = view;
    panel.scrollRect = scroll;
    panel.contentPanel = content;
    panel.ballInfoContainer = content;
    panel.ballLeftItemPrefab = &BallLeftItemPrefab();
}

void BuildPopup(engine::Transform* root, UI_GFPanel& panel) {
    ui::RectTransform* popup = ui::RectTransform::Create(panels::gf::kFinishPopup, root);
    popup->Stretch();
    style::Dimmer(popup);
    panel.finishPopup = popup->gameObject();
    ui::Image* card = style::Panel(popup, panels::gf::kCard, {{0.5f, 0.5f}, {0, 20}, {860, 1120}});
    engine::Transform* c = card->transform();
    style::Caption(c, "kicker", "恭喜", {{0.5f, 1.0f}, {0, -60}, {700, 50}});
    style::Title(c, "title", "手串制作完成", {{0.5f, 1.0f}, {0, -130}, {760, 100}})->fontSize =
        80.0f;
    ui::Image* frame =
        style::Panel(c, "frame", {{0.5f, 1.0f}, {0, -260}, {600, 600}}, style::Surface::Inset);
    frame->cornerRadius = 300.0f;
    for (int i = 0; i < UI_GFPanel::kSlotCount; ++i) {
        const float a =
            glm::radians(90.0f - 360.0f / UI_GFPanel::kSlotCount * static_cast<float>(i));
        ui::RectTransform* at =
            style::Area(frame->transform(), ("bead" + std::to_string(i)).c_str(),
                        {{0.5f, 0.5f}, {220.0f * std::cos(a), 220.0f * std::sin(a)}, {104, 104}});
        auto* image = at->gameObject()->AddComponent<ui::Image>();
        image->raycastTarget = false;
        panel.popUpImages.emplace_back(image);
    }
    style::Caption(frame->transform(), "note", "已收入图鉴", {{0.5f, 0.5f}, {0, 0}, {300, 60}});
    panel.popupCloseBtn = style::PrimaryButton(c, panels::gf::kPopupCloseBtn, "好的",
                                               {{0.5f, 0.0f}, {0, 70}, {440, 140}});
}

void BuildGFPanel(engine::GameObject& go) {
    // The plain transform is swapped for a rect one before anything is parented to it, as the
    // builders below all hang their objects from this root.
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Stretch();
    auto* panel = go.AddComponent<UI_GFPanel>();
    panel->timerID = kTimerId;
    panel->makingTimer = kMakingSeconds;
    panel->makeAccPlacementName = kSpeedUpPlacement;
    // The order of these calls is the drawing order: the opaque bands go underneath, and the
    // popup, with its dimmer, on top of everything else.
    BuildBackdrop(root);
    BuildTopBar(root, *panel);
    BuildDesk(root, *panel);
    BuildStock(root, *panel);
    BuildPopup(root, *panel);
}

void BuildBallIndicator(engine::GameObject& go) {
    go.SetLayer(kDeskMeshLayer);
    engine::GameObject* ring =
        MeshObject("ring", go.transform(), engine::Mesh::Torus(1.0f, 0.07f, 96, 12), style::kRose,
                   style::Rgb(0xFFD6DA));
    // Round a bead of scale 60; the marker grows to 1.45 times that.
    ring->transform()->SetLocalScale(glm::vec3(UI_GFPanel::kBallScale));
}

}  // namespace

// The static is made on the first call and the same object is returned from then on. It only holds
// the name and the builder; BuildGFPanel is not run here.
const engine::Prefab& GFPanelPrefab() {
    static const engine::Prefab prefab{panels::kGFPanelName, BuildGFPanel};
    return prefab;
}

const engine::Prefab& BallIndicatorPrefab() {
    static const engine::Prefab prefab{"BallIndicator", BuildBallIndicator};
    return prefab;
}

}  // namespace content
