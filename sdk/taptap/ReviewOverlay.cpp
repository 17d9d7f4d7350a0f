#include "sdk/taptap/ReviewOverlay.h"

#include "sdk/taptap/OverlayParts.h"

#include "engine/core/Delegate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"

namespace taptap {

ReviewOverlay* ReviewOverlay::Create(engine::Transform* parent) {
    auto* rect = parts::OverlayCanvas(kName, parent, kSortingOrder);
    auto* overlay = rect->gameObject()->AddComponent<ReviewOverlay>();
    overlay->Build();
    return overlay;
}

void ReviewOverlay::Build() {
    engine::Transform* root = gameObject()->transform();
    parts::Scrim(root);
    engine::ui::Image* page =
        parts::Box(root, kPage, {0.5f, 0.5f}, {0, 0}, {940, 1200}, parts::kSheet, 48.0f);
    engine::Transform* p = page->gameObject()->transform();
    engine::ui::Image* title =
        parts::Box(p, "title", {0.5f, 1.0f}, {0, -110}, {800, 90}, {0, 0, 0, 0}, 0.0f);
    title->raycastTarget = false;
    parts::Label(title->gameObject()->transform(), "给游戏评分", 60.0f, parts::kInk);
    engine::ui::Image* stars =
        parts::Box(p, "stars", {0.5f, 1.0f}, {0, -300}, {800, 140}, {0, 0, 0, 0}, 0.0f);
    stars->raycastTarget = false;
    parts::Label(stars->gameObject()->transform(), "★★★★★", 110.0f, parts::kBrand);
    engine::ui::Image* note =
        parts::Box(p, "note", {0.5f, 0.5f}, {0, -40}, {780, 220}, parts::kGrey, 28.0f);
    note->raycastTarget = false;
    parts::Label(note->gameObject()->transform(), "在商店页面写下你的评价", 40.0f, parts::kInkSoft);
    parts::Button(p, kCloseBtn, "关闭", {0.5f, 0.0f}, {0, 110}, {600, 120}, parts::kBrand,
                  parts::kWhite)
        ->onClick.Add(engine::Bind(this, &ReviewOverlay::OnCloseClicked));
}

void ReviewOverlay::OnCloseClicked() {
    // TapSdkRunner holds the overlay in a Ref, which reads null after this, so OpenReview can then
    // make a new page.
    engine::Destroy(gameObject());
}

}  // namespace taptap
