#include "content/panels/BoosterRow.h"
#include "content/panels/PanelPaths.h"

#include "content/ui/Style.h"

#include "Scripts/UI/UI_Booster.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace content {

namespace {

namespace ui = engine::ui;

constexpr glm::vec2 kRowSize{940.0f, 200.0f};

void BuildBoosterRow(engine::GameObject& go) {
    auto* rect = go.ReplaceTransform<ui::RectTransform>();
    rect->Place({0.5f, 0.5f}, {0.0f, 0.0f}, kRowSize);
    auto* back = go.AddComponent<ui::Image>();
    back->color = style::kBlush;
    back->cornerRadius = style::kInsetRadius;
    back->raycastTarget = false;

    auto* row = go.AddComponent<UI_Booster>();

    // The icon sits on a white disc, so a picture with a clear background still reads.
    ui::RectTransform* disc =
        style::Area(rect, "IconDisc", {{0.0f, 0.5f}, {24.0f, 0.0f}, {152.0f, 152.0f}});
    auto* discImage = disc->gameObject()->AddComponent<ui::Image>();
    discImage->color = style::kSurface;
    discImage->cornerRadius = 76.0f;
    discImage->raycastTarget = false;
    auto* icon = style::Area(disc, "iconImage", {{0.5f, 0.5f}, {0.0f, 0.0f}, {124.0f, 124.0f}})
                     ->gameObject()
                     ->AddComponent<ui::Image>();
    icon->raycastTarget = false;
    icon->SetEnabled(false);  // until a picture is set

    ui::Text* name = style::Body(rect, panels::booster_row::kNameText, "",
                                 {{0.0f, 1.0f}, {200.0f, -28.0f}, {440.0f, 60.0f}});
    name->bold = true;
    name->alignment = ui::TextAlignment::MiddleLeft;
    ui::Text* desc = style::Caption(rect, panels::booster_row::kDescText, "",
                                    {{0.0f, 0.0f}, {200.0f, 22.0f}, {440.0f, 76.0f}});
    desc->fontSize = 28.0f;
    desc->alignment = ui::TextAlignment::UpperLeft;

    ui::Button* add = style::PrimaryButton(rect, panels::booster_row::kAddBtn, "0",
                                           {{1.0f, 0.5f}, {-28.0f, 16.0f}, {240.0f, 104.0f}});
    style::Caption(rect, "priceUnit", "珠币购买", {{1.0f, 0.0f}, {-28.0f, 14.0f}, {240.0f, 34.0f}})
        ->fontSize = 26.0f;

    row->iconImage = icon;
    row->addBtn = add;
    row->nameText = name;
    row->descText = desc;
    row->priceText = add->gameObject()->Find(style::kButtonLabel)->GetComponent<ui::Text>();
}

}  // namespace

// Made on the first call and shared afterwards, so callers get a reference to the same prefab each
// time.
const engine::Prefab& BoosterRowPrefab() {
    static const engine::Prefab prefab{panels::kBoosterName, BuildBoosterRow};
    return prefab;
}

}  // namespace content
