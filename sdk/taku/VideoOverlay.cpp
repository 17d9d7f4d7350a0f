#include "sdk/taku/VideoOverlay.h"

#include "engine/core/Delegate.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace taku {

namespace {

using engine::ui::Image;
using engine::ui::RectTransform;
using engine::ui::Text;
using engine::ui::TextAlignment;

constexpr glm::vec4 kBackdrop{0.05f, 0.06f, 0.13f, 1.0f};
constexpr glm::vec4 kCard{0.13f, 0.15f, 0.30f, 1.0f};
constexpr glm::vec4 kAccent{1.0f, 0.72f, 0.30f, 1.0f};
constexpr glm::vec4 kSoft{0.74f, 0.77f, 0.92f, 1.0f};
constexpr glm::vec4 kWhite{1.0f};

// Makes a child with an image at a fixed place. A fully transparent color turns it into an
// invisible box that gives a label its area.
Image* Panel(const char* name, engine::Transform* parent, glm::vec2 anchor, glm::vec2 position,
             glm::vec2 size, glm::vec4 color, float radius) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->Place(anchor, position, size);
    Image* image = rect->gameObject()->AddComponent<Image>();
    image->color = color;
    image->cornerRadius = radius;
    return image;
}

// The label stretches over its parent, so the parent's size sets the text area. It takes no
// raycasts, which leaves a tap on a button's text to the button's own image.
Text* Label(const char* name, engine::Transform* parent, const std::string& text, float size,
            glm::vec4 color, TextAlignment alignment = TextAlignment::MiddleCenter) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->Stretch();
    Text* label = rect->gameObject()->AddComponent<Text>();
    label->SetText(text);
    label->fontSize = size;
    label->color = color;
    label->alignment = alignment;
    label->raycastTarget = false;
    return label;
}

}  // namespace

VideoOverlay* VideoOverlay::Create(engine::Transform* parent, const std::string& placementId,
                                   float seconds) {
    RectTransform* rect = RectTransform::Create(kName, parent);
    engine::GameObject* go = rect->gameObject();
    auto* canvas = go->AddComponent<engine::ui::Canvas>();
    canvas->sortingOrder = kSortingOrder;
    go->AddComponent<engine::ui::CanvasScaler>();  // 1080 x 1920, matching width
    auto* overlay = go->AddComponent<VideoOverlay>();
    overlay->length_ = std::max(0.0f, seconds);
    overlay->placementId_ = placementId;
    overlay->Build();
    overlay->Refresh();
    return overlay;
}

void VideoOverlay::Build() {
    engine::Transform* root = gameObject()->transform();
    // Opaque and a raycast target: the game beneath neither shows nor takes taps.
    Image* backdrop = Panel("backdrop", root, {0.5f, 0.5f}, {0, 0}, {0, 0}, kBackdrop, 0.0f);
    static_cast<RectTransform*>(backdrop->gameObject()->transform())->Stretch();

    Image* card = Panel("video", root, {0.5f, 0.5f}, {0, 40}, {940, 1300}, kCard, 56.0f);
    card->shadow = 40.0f;
    engine::Transform* screen = card->gameObject()->transform();
    const glm::vec4 colors[] = {{0.49f, 0.33f, 0.86f, 0.9f},
                                {0.30f, 0.66f, 0.90f, 0.9f},
                                {0.95f, 0.45f, 0.40f, 0.9f},
                                {0.20f, 0.70f, 0.52f, 0.9f}};
    const float sizes[] = {260.0f, 200.0f, 160.0f, 120.0f};
    for (int i = 0; i < 4; ++i) {
        shapes_.emplace_back(Panel("shape", screen, {0.5f, 0.55f}, {0, 0}, {sizes[i], sizes[i]},
                                   colors[i], sizes[i] / 2));
    }
    Image* title = Panel("title", screen, {0.5f, 0.18f}, {0, 0}, {800, 110}, {0, 0, 0, 0}, 0.0f);
    title->raycastTarget = false;
    Label("label", title->gameObject()->transform(), "奖励视频", 64.0f, kWhite);
    Image* hint = Panel("hint", screen, {0.5f, 0.11f}, {0, 0}, {820, 60}, {0, 0, 0, 0}, 0.0f);
    hint->raycastTarget = false;
    Label("label", hint->gameObject()->transform(), "看完视频即可获得奖励", 36.0f, kSoft);

    Image* track = Panel("track", screen, {0.5f, 0.04f}, {0, 0}, {820, 16}, {1, 1, 1, 0.15f}, 0);
    progress_ = Panel("fill", track->gameObject()->transform(), {0.5f, 0.5f}, {0, 0}, {820, 16},
                      kAccent, 0.0f);
    progress_->type = Image::Type::Filled;
    progress_->fillMethod = engine::ui::FillMethod::Horizontal;

    Image* badge = Panel("badge", root, {0.0f, 1.0f}, {60, -90}, {120, 56}, {1, 1, 1, 0.18f}, 28);
    Label("label", badge->gameObject()->transform(), "广告", 30.0f, kWhite);
    Image* pill =
        Panel(kCountdown, root, {1.0f, 1.0f}, {-60, -90}, {200, 72}, {0, 0, 0, 0.45f}, 36.0f);
    countdownPill_ = pill->gameObject();
    countdown_ = Label("label", pill->gameObject()->transform(), "", 36.0f, kWhite);

    Image* close = Panel(kCloseBtn, root, {1.0f, 1.0f}, {-60, -80}, {96, 96}, {1, 1, 1, 0.9f}, 48);
    auto* button = close->gameObject()->AddComponent<engine::ui::Button>();
    button->onClick.Add(engine::Bind(this, &VideoOverlay::OnCloseClicked));
    Label("label", close->gameObject()->transform(), "×", 60.0f, kBackdrop);
    closeBtn_ = close->gameObject();
    closeBtn_->SetActive(false);

    Image* done = Panel(kDone, root, {0.5f, 0.0f}, {0, 150}, {760, 96}, kAccent, 48.0f);
    Label("label", done->gameObject()->transform(), "奖励已获得，可关闭视频", 40.0f, kBackdrop);
    doneLabel_ = done->gameObject();
    doneLabel_->SetActive(false);
}

float VideoOverlay::remainingSeconds() const {
    // elapsed_ keeps growing after the end, so the difference is held at zero.
    return std::max(0.0f, length_ - elapsed_);
}

void VideoOverlay::OnCloseClicked() {
    // A request counts only after the video has ended, even if this is called directly while the
    // button is hidden.
    if (finished_) closeRequested_ = true;
}

void VideoOverlay::OnUpdate() {
    // Showing the video pauses the application, so scaled time could stand still and the video
    // would never end.
    elapsed_ += engine::Time::unscaledDeltaTime();
    if (!finished_ && elapsed_ >= length_) Finish();
    Refresh();
}

// Called once, as finished_ guards the caller. The references are checked because a part may have
// been destroyed on its own.
void VideoOverlay::Finish() {
    finished_ = true;
    if (engine::GameObject* pill = countdownPill_.Get()) pill->SetActive(false);
    if (engine::GameObject* close = closeBtn_.Get()) close->SetActive(true);
    if (engine::GameObject* done = doneLabel_.Get()) done->SetActive(true);
}

void VideoOverlay::Refresh() {
    // Rounding up keeps the last second visible: with 0.2 seconds left it shows 1, and it reaches
    // 0 only at the end.
    if (Text* text = countdown_.Get())
        text->SetText(fmt::format("{} 秒", static_cast<int>(std::ceil(remainingSeconds()))));
    // A video of zero length shows a full bar, which also avoids dividing by zero.
    if (Image* fill = progress_.Get())
        fill->SetFillAmount(length_ > 0.0f ? elapsed_ / length_ : 1.0f);
    // The "video": soft shapes circling the middle of the screen.
    for (size_t i = 0; i < shapes_.size(); ++i) {
        Image* shape = shapes_[i].Get();
        if (!shape) continue;
        const float phase =
            elapsed_ * (0.6f + 0.25f * static_cast<float>(i)) + 1.7f * static_cast<float>(i);
        // Speed, starting angle and radius all grow with the index, so the shapes drift apart.
        // Shape 2 starts at 3.4 radians, turns at 1.1 radians a second and has radius 230; the 0.6
        // factor flattens its path to 138 vertically.
        const float radius = 90.0f + 70.0f * static_cast<float>(i);
        static_cast<RectTransform*>(shape->gameObject()->transform())
            ->SetAnchoredPosition({radius * std::cos(phase), 0.6f * radius * std::sin(phase)});
    }
}

}  // namespace taku
