// UI frame cost: a panel of about 60 widgets (images, labels, buttons, a scroll list) with
// 20 of them tweening and a finger dragging the list, laid out, hit-tested and drawn into
// the canvas's draw list; a full-screen panel of 200 widgets carrying 2 000 glyphs; and
// what text links add: laying out a linked paragraph and finding the link under a tap.

#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/text/Font.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPhase.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

using namespace engine;
using namespace engine::ui;

struct Panel {
    RectTransform* root = nullptr;
    std::vector<Transform*> animated;
    int widgets = 0;
};

RectTransform* Widget(Panel& p, const char* name, Transform* parent) {
    ++p.widgets;
    return RectTransform::Create(name, parent);
}

/// A shop-like panel: a title bar, a 16-row scroll list of icon + label + buy button, and
/// a bottom bar of buttons.
Panel BuildPanel() {
    Panel p;
    p.root = Widget(p, "Canvas", nullptr);
    p.root->gameObject()->AddComponent<Canvas>();
    p.root->gameObject()->AddComponent<CanvasScaler>();
    RectTransform* panel = Widget(p, "panel", p.root);
    panel->Stretch(40.0f);
    panel->gameObject()->AddComponent<Image>()->cornerRadius = 32.0f;
    RectTransform* title = Widget(p, "title", panel);
    title->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 160});
    title->gameObject()->AddComponent<Text>()->SetText("商店 Shop");

    RectTransform* view = Widget(p, "view", panel);
    view->Stretch(180.0f);
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = Widget(p, "content", view);
    content->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 16 * 180.0f});
    scroll->content = content;
    for (int row = 0; row < 16; ++row) {
        RectTransform* item = Widget(p, "item", content);
        item->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({-20, 160});
        item->SetAnchoredPosition({0, -180.0f * row});
        item->gameObject()->AddComponent<Image>();
        RectTransform* label = Widget(p, "label", item);
        label->Place({0, 0.5f}, {200, 0}, {400, 80});
        label->gameObject()->AddComponent<Text>()->SetText("宝石 x" + std::to_string(row));
        RectTransform* buy = Widget(p, "buy", item);
        buy->Place({1, 0.5f}, {-120, 0}, {200, 100});
        buy->gameObject()->AddComponent<Image>();
        buy->gameObject()->AddComponent<Button>();
        p.animated.push_back(buy);
    }
    for (int i = 0; i < 4; ++i) {
        RectTransform* button = Widget(p, "tab", panel);
        button->Place({0.125f + 0.25f * i, 0}, {0, 80}, {200, 120});
        button->gameObject()->AddComponent<Image>();
        button->gameObject()->AddComponent<Button>();
        p.animated.push_back(button);
    }
    for (Transform* t : p.animated)
        Tween::Scale(t, 1.1f, 0.4f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
    return p;
}

void BM_UiPanelFrame(benchmark::State& state) {
    testing::Harness h;
    Panel panel = BuildPanel();
    h.RunFrames(2);
    UiPhase& ui = *UiPhase::Current();
    const float dt = h.frameTime();
    int frame = 0;
    for (auto _ : state) {
        // A finger goes down on the list, drags up and down, and lifts, over and over.
        const int step = frame++ % 40;
        const glm::vec2 at(540.0f,
                           900.0f + 10.0f * static_cast<float>(step < 20 ? step : 40 - step));
        const auto phase = step == 0    ? PointerSample::Phase::Began
                           : step == 39 ? PointerSample::Phase::Ended
                                        : PointerSample::Phase::Moved;
        ui.QueuePointer({0, at, phase});
        h.engine().animation().Advance(dt, dt);
        ui.Layout();
        benchmark::DoNotOptimize(UiPhase::Current());
    }
    state.counters["widgets"] = static_cast<double>(panel.widgets);
    state.counters["tweens"] = static_cast<double>(panel.animated.size());
}
BENCHMARK(BM_UiPanelFrame)->Unit(benchmark::kMicrosecond);

void BM_UiPanelWholeEngineFrame(benchmark::State& state) {
    testing::Harness h;
    BuildPanel();
    h.RunFrames(2);
    for (auto _ : state) h.RunFrames(1);
}
BENCHMARK(BM_UiPanelWholeEngineFrame)->Unit(benchmark::kMicrosecond);

/// `glyphs` characters of mixed Chinese and Latin text, no spaces.
std::string GlyphRun(int glyphs, int seed) {
    static const char* const kPieces[] = {"珠", "光", "宝", "气", "A", "7", "链", "x"};
    std::string text;
    for (int i = 0; i < glyphs; ++i) text += kPieces[(i + seed) % 8];
    return text;
}

struct FullPanel {
    std::vector<Text*> labels;
    int widgets = 0;
    int glyphs = 0;
};

/// A full-screen panel of 40 rows, each a background, an icon, a 40-glyph label and a
/// button with a 10-glyph label: 200 widgets, 2 000 glyphs.
FullPanel BuildFullPanel() {
    FullPanel p;
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>();
    canvas->gameObject()->AddComponent<CanvasScaler>();
    RectTransform* panel = RectTransform::Create("panel", canvas);
    panel->Stretch();
    panel->gameObject()->AddComponent<Image>()->cornerRadius = 32.0f;
    auto label = [&p](Transform* parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                      int glyphs) {
        RectTransform* rect = RectTransform::Create("label", parent);
        rect->Place(anchor, at, size);
        auto* text = rect->gameObject()->AddComponent<Text>();
        text->fontSize = 20.0f;
        text->SetText(GlyphRun(glyphs, p.widgets));
        p.labels.push_back(text);
        p.glyphs += glyphs;
        ++p.widgets;
    };
    for (int row = 0; row < 40; ++row) {
        RectTransform* item = RectTransform::Create("row", panel);
        item->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({-20, 44});
        item->SetAnchoredPosition({0, -8.0f - 47.5f * static_cast<float>(row)});
        auto* back = item->gameObject()->AddComponent<Image>();
        back->cornerRadius = 12.0f;
        back->shadow = 6.0f;
        RectTransform* icon = RectTransform::Create("icon", item);
        icon->Place({0, 0.5f}, {10, 0}, {40, 40});
        icon->gameObject()->AddComponent<Image>();
        label(item, {0, 0.5f}, {60, 0}, {820, 40}, 40);
        RectTransform* button = RectTransform::Create("button", item);
        button->Place({1, 0.5f}, {-10, 0}, {180, 40});
        button->gameObject()->AddComponent<Image>()->cornerRadius = 20.0f;
        button->gameObject()->AddComponent<Button>();
        label(button, {0.5f, 0.5f}, {0, 0}, {170, 36}, 10);
        p.widgets += 3;
    }
    return p;
}

/// One UI phase over the full panel: rectangles laid out, the walk, every graphic's draws
/// batched into the canvas's list. Arg 1 also changes every label each frame, so each one
/// is laid out again through the font.
void BM_UiFrame(benchmark::State& state) {
    testing::Harness h;
    FullPanel panel = BuildFullPanel();
    h.RunFrames(2);
    UiPhase& ui = *UiPhase::Current();
    const bool relayout = state.range(0) != 0;
    int frame = 0;
    for (auto _ : state) {
        if (relayout) {
            state.PauseTiming();
            ++frame;
            for (size_t i = 0; i < panel.labels.size(); ++i) {
                const int glyphs = i % 2 == 0 ? 40 : 10;
                panel.labels[i]->SetText(GlyphRun(glyphs, frame + static_cast<int>(i)));
            }
            state.ResumeTiming();
        }
        ui.Layout();
        benchmark::ClobberMemory();
    }
    const UiDrawList& list = UiPhase::Current()->CanvasesTopFirst().front()->drawList();
    state.counters["widgets"] = static_cast<double>(panel.widgets);
    state.counters["glyphs"] = static_cast<double>(panel.glyphs);
    state.counters["batches"] = static_cast<double>(list.batches().size());
    state.counters["vertices"] = static_cast<double>(list.vertices().size());
}
BENCHMARK(BM_UiFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// ---- text links ---------------------------------------------------------------------------

/// A notice-sized paragraph (about 300 characters); with `links`, eight of its words are
/// underlined links, as in the privacy notice.
std::string NoticeParagraph(bool links) {
    std::string out;
    for (int i = 0; i < 8; ++i) {
        out += "我们非常重视你的个人信息和隐私保护，请仔细阅读";
        out += links ? "<link=\"doc\"><color=#C8414F><u>《用户协议》</u></color></link>"
                     : "《用户协议》";
    }
    return out;
}

/// Laying out the paragraph in a 700-pixel column, plain (Arg 0) and with its links and
/// underlines (Arg 1): what the link markup adds to a re-layout.
void BM_TextLayoutWithLinks(benchmark::State& state) {
    testing::Harness h;
    const std::shared_ptr<Font> font = Font::Default();
    const std::string text = NoticeParagraph(state.range(0) != 0);
    TextStyle style;
    style.fontSize = 36.0f;
    font->Layout(text, {700, 2000}, style);  // glyphs rasterised before timing
    size_t rects = 0;
    for (auto _ : state) {
        TextLayout layout = font->Layout(text, {700, 2000}, style);
        rects = layout.linkRects.size();
        benchmark::DoNotOptimize(layout);
    }
    state.counters["linkRects"] = static_cast<double>(rects);
}
BENCHMARK(BM_TextLayoutWithLinks)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

/// One tap's question on a laid-out label of that paragraph: which link is under it.
void BM_TextFindIntersectingLink(benchmark::State& state) {
    testing::Harness h;
    RectTransform* canvas = RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<Canvas>();
    RectTransform* box = RectTransform::Create("notice", canvas);
    box->Place({0.5f, 0.5f}, {0, 0}, {700, 1200});
    auto* text = box->gameObject()->AddComponent<Text>();
    text->SetText(NoticeParagraph(true));
    h.RunFrames(1);
    const Rect area = box->ScreenRect();
    int hits = 0, taps = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(taps++ % 97) / 97.0f;
        hits += text->FindIntersectingLink(area.PointAt({t, 1.0f - t * 0.3f}), nullptr) >= 0;
    }
    state.counters["hitShare"] = static_cast<double>(hits) / std::max(taps, 1);
}
BENCHMARK(BM_TextFindIntersectingLink)->Unit(benchmark::kMicrosecond);

}  // namespace
