#include "content/panels/PCPanel.h"
#include "content/panels/PanelPaths.h"

#include "content/art/GemShaders.h"
#include "content/art/Painter.h"
#include "content/panels/SCItemPrefabs.h"
#include "content/panels/UiMeshCamera.h"
#include "content/ui/CardGrid.h"
#include "content/ui/Style.h"

#include "Scripts/UI/UI_PCPanel.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>

namespace content {

namespace {

namespace ui = engine::ui;
namespace pc = panels::pc;

// Authored values.
constexpr float kSwipeDistance = 0.08f;  // of the screen width
constexpr int kDiySlots = 12;
constexpr float kDiyRingRadius = 250.0f;
// The ring mesh spans -5 .. 5: about 760 pixels across.
constexpr float kRingScale = 76.0f;
// Height kept free above the card list for the title and the tabs.
constexpr float kTopInset = 300.0f;
const glm::vec2 kTabSize{380.0f, 112.0f};

// Paints a tab-sized rounded shape and multiplies its red, green and blue by the colour, leaving
// alpha alone so that the edges stay smooth. A byte of 255 with a channel of 0.5 becomes 127.5,
// which rounds to 128. The colour's channels must lie within 0 .. 1, or the result no longer fits
// a byte.
std::shared_ptr<const engine::Sprite> Pill(glm::vec4 colour) {
    auto texture = PaintRoundedRect(static_cast<int>(kTabSize.x), static_cast<int>(kTabSize.y),
                                    kTabSize.y * 0.5f);
    std::vector<uint8_t>& px = texture->EditPixels();
    for (size_t i = 0; i + 3 < px.size(); i += 4)
        for (size_t c = 0; c < 3; ++c)
            px[i + c] = static_cast<uint8_t>(std::lround(px[i + c] * colour[static_cast<int>(c)]));
    return WholeSprite(texture, 1.0f);
}

ui::Text* LabelOf(ui::Button* button) {
    return button->gameObject()->Find(style::kButtonLabel)->GetComponent<ui::Text>();
}

void BuildHeader(ui::RectTransform* root, UI_PCPanel& panel) {
    auto* bg = root->gameObject()->AddComponent<ui::Image>();
    // The backdrop's gradient under a white tint; in the 3D view tinted to the palette's
    // deep rose, dark enough for the beads and the floating text to stand out.
    bg->SetSprite(
        WholeSprite(PaintGradient(style::kBackdropTop, style::kBackdropBottom, 4, 256), 1.0f));
    bg->color = glm::vec4(1.0f);
    panel.bgImage = bg;
    panel.pcViewBackdropColor = style::kInk;
    panel.backBtn =
        style::SecondaryButton(root, pc::kBackBtn, "返回", {{0.0f, 1.0f}, {40, -56}, {200, 100}});
}

/// The title, the tabs and the card list: everything the 3D view hides.
void BuildTabs(ui::RectTransform* frame, UI_PCPanel& panel) {
    style::Title(frame, "title", "手串图鉴", {{0.5f, 1.0f}, {0, -56}, {560, 100}});

    struct Tab {
        const char* name;
        const char* caption;
        float x;
        engine::Ref<ui::Button> UI_PCPanel::*button;
        engine::Ref<ui::Image> UI_PCPanel::*image;
        engine::Ref<ui::Text> UI_PCPanel::*text;
    };
    const Tab tabs[] = {{pc::kUnlockBtn, "已解锁", -200.0f, &UI_PCPanel::unlockBtn,
                         &UI_PCPanel::unlockBtnImage, &UI_PCPanel::unlockText},
                        {pc::kDiyBtn, "我的手作", 200.0f, &UI_PCPanel::diyBtn,
                         &UI_PCPanel::diyBtnImage, &UI_PCPanel::diyText}};
    for (const Tab& t : tabs) {
        ui::Button* button =
            style::SecondaryButton(frame, t.name, t.caption, {{0.5f, 1.0f}, {t.x, -190}, kTabSize});
        auto* face = button->gameObject()->GetComponent<ui::Image>();
        face->color = glm::vec4(1.0f);
        face->shadow = 0.0f;
        panel.*t.button = button;
        panel.*t.image = face;
        panel.*t.text = LabelOf(button);
    }
    panel.highlightSprite = Pill(style::kRose);
    panel.normalSprite = Pill(style::kBlush);
    panel.highlightColor = style::kOnAccent;
    panel.normalColor = style::kInk;
}

void BuildCardList(ui::RectTransform* frame, UI_PCPanel& panel) {
    ui::Image* list = style::Panel(frame, pc::kList, {});
    auto* rect = static_cast<ui::RectTransform*>(list->transform());
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f}).SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta({-80.0f, -(kTopInset + 60.0f)})
        .SetAnchoredPosition({0.0f, (60.0f - kTopInset) * 0.5f});

    ui::RectTransform* viewport = ui::RectTransform::Create(pc::kViewport, rect);
    viewport->Stretch(16.0f);
    viewport->gameObject()->AddComponent<ui::RectMask>();
    // Catches drags between the cards too.
    viewport->gameObject()->AddComponent<ui::Image>()->color = glm::vec4(1.0f, 1.0f, 1.0f, 0.0f);
    ui::RectTransform* cards = ui::RectTransform::Create(pc::kScItemContainer, viewport);
    cards->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f}).SetPivot({0.5f, 1.0f}).SetSizeDelta({0.0f, 0.0f});
    auto* grid = cards->gameObject()->AddComponent<CardGrid>();
    grid->cellSize = {kSCItemWidth, kSCItemHeight};
    auto* scroll = viewport->gameObject()->AddComponent<ui::ScrollRect>();
    scroll->content = cards;
    scroll->horizontal = false;
    panel.scItemContainer = cards;

    ui::Text* hint =
        style::Body(rect, pc::kHintText, "这里还没有手串\n注入得分来解锁，或去工坊亲手制作",
                    {{0.5f, 0.5f}, {0, 80}, {860, 200}});
    hint->color = style::kInkSoft;
    panel.hintText = hint;
    panel.scItemPrefab = &SCItemPrefab();
    panel.scItemDiyPrefab = &SCItemDiyPrefab();
}

/// The 3D view: the unlocked bracelet's ring, the made bracelet's slots, and the camera
/// that draws them over the panel.
void BuildPcView(ui::RectTransform* root, UI_PCPanel& panel) {
    engine::GameObject* cameraObject = engine::GameObject::Create("PcViewCamera", root);
    cameraObject->AddComponent<engine::Camera>();
    auto* camera = cameraObject->AddComponent<UiMeshCamera>();
    camera->meshLayer = kPcViewLayer;
    camera->overScreenUi = true;

    ui::RectTransform* stage = style::Area(root, "pcContainer", {{0.5f, 0.5f}, {0, -30}, {1, 1}});
    panel.pcContainer = stage->gameObject();

    engine::GameObject* target = engine::GameObject::Create("pcTarget", stage);
    target->SetLayer(kPcViewLayer);
    engine::GameObject* ring = engine::GameObject::Create("ring", target->transform());
    ring->SetLayer(kPcViewLayer);
    // The ring is modelled facing the camera; the view turns it about its own x axis.
    ring->transform()->SetLocalRotation(glm::quat(glm::radians(glm::vec3(0.0f, -90.0f, 0.0f))));
    ring->transform()->SetLocalScale(glm::vec3(kRingScale));
    ring->AddComponent<engine::MeshFilter>();
    ring->AddComponent<engine::MeshRenderer>(
        std::make_shared<engine::Material>(GemShaders::Bracelet()));
    target->transform()->SetRotation(glm::quat(glm::radians(glm::vec3(0.0f, 90.0f, 90.0f))));
    target->SetActive(false);
    panel.pcTarget = target;

    engine::GameObject* diy = engine::GameObject::Create("pcTargetForDiy", stage);
    diy->SetLayer(kPcViewLayer);
    for (int i = 0; i < kDiySlots; ++i) {
        engine::GameObject* slot =
            engine::GameObject::Create("slot" + std::to_string(i), diy->transform());
        slot->SetLayer(kPcViewLayer);
        const float a = glm::radians(-90.0f + 360.0f * static_cast<float>(i) / kDiySlots);
        slot->transform()->SetLocalPosition(
            {kDiyRingRadius * std::cos(a), kDiyRingRadius * std::sin(a), 0.0f});
        panel.pcTargetForDiyTrans.emplace_back(slot->transform());
    }
    diy->SetActive(false);
    panel.pcTargetForDiy = diy;
}

void BuildInputField(engine::Transform* editor, UI_PCPanel& panel) {
    ui::Image* box = style::Panel(editor, pc::kInputField, {{0.0f, 0.5f}, {40, 0}, {640, 120}},
                                  style::Surface::Inset);
    box->raycastTarget = true;
    box->color = glm::vec4(1.0f);
    auto* field = box->gameObject()->AddComponent<ui::InputField>();
    field->characterLimit = 12;
    ui::Text* text = style::Body(box->transform(), "Text", "", {{0.0f, 0.5f}, {30, 0}, {580, 90}});
    text->alignment = ui::TextAlignment::MiddleLeft;
    ui::Text* placeholder = style::Body(box->transform(), "Placeholder", "输入想显示的文字",
                                        {{0.0f, 0.5f}, {30, 0}, {580, 90}});
    placeholder->alignment = ui::TextAlignment::MiddleLeft;
    placeholder->color = style::kInkSoft;
    field->textComponent = text;
    field->placeholder = placeholder;
    panel.inputField = field;
}

void BuildTextMenu(ui::RectTransform* root, UI_PCPanel& panel) {
    panel.textParent = style::Area(root, pc::kTextParent, {{0.5f, 0.5f}, {0, 430}, {1000, 110}});

    ui::Button* textBtn =
        style::SecondaryButton(root, pc::kTextBtn, "文字", {{1.0f, 0.0f}, {-40, 60}, {220, 110}});
    ui::Text* swipeHint = style::Caption(textBtn->transform(), "swipeHint", "向左滑动，拨动手串",
                                         {{0.0f, 0.5f}, {-620, 0}, {560, 60}});
    swipeHint->color = style::Rgb(0xD9B8BE);
    panel.textBtn = textBtn;

    ui::RectTransform* menu =
        style::Area(root, pc::kTextBtnContainer, {{0.5f, 0.0f}, {0, 200}, {1000, 120}});
    panel.diyTextBtn = style::SecondaryButton(menu, pc::kDiyTextBtn, "编辑文字",
                                              {{0.0f, 0.5f}, {0, 0}, {480, 110}});
    panel.noneTextBtn = style::SecondaryButton(menu, pc::kNoneTextBtn, "不显示文字",
                                               {{1.0f, 0.5f}, {0, 0}, {480, 110}});
    panel.textBtnContainer = menu->gameObject();

    ui::Image* editor = style::Panel(root, pc::kTextEditor, {{0.5f, 0.0f}, {0, 350}, {1000, 190}});
    BuildInputField(editor->transform(), panel);
    panel.textEditorBtn = style::PrimaryButton(editor->transform(), pc::kTextEditorBtn, "确定",
                                               {{1.0f, 0.5f}, {-40, 0}, {240, 120}});
    editor->gameObject()->SetActive(false);
    panel.textEditor = editor->gameObject();
    panel.PCTextPrefab = &PCTextPrefab();
}

void BuildPCPanel(engine::GameObject& go) {
    auto* root = go.ReplaceTransform<ui::RectTransform>();
    root->Stretch();
    auto* panel = go.AddComponent<UI_PCPanel>();
    panel->swipeDistance = kSwipeDistance;
    BuildHeader(root, *panel);
    ui::RectTransform* frame = ui::RectTransform::Create(pc::kFrameObject, root);
    frame->Stretch();
    panel->frameObject = frame->gameObject();
    BuildTabs(frame, *panel);
    BuildCardList(frame, *panel);
    BuildPcView(root, *panel);
    BuildTextMenu(root, *panel);
}

}  // namespace

// The prefab is created once, on the first call, and returned by reference after that.
const engine::Prefab& PCPanelPrefab() {
    static const engine::Prefab prefab{panels::kPCPanelName, BuildPCPanel};
    return prefab;
}

}  // namespace content
