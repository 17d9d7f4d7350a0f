// The renderer's CPU cost for one board-like frame: 150 instanced beads of the twelve
// kinds, 40 sprites of one sheet, and a UI panel with 300 glyphs, built and submitted on
// the null device. The draw_calls counter is what the GL device issued for the same frame.

#include "Scripts/GemLook.h"
#include "content/art/BeadKinds.h"
#include "content/art/GemShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/UiDrawList.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/text/Font.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

namespace {

using namespace engine;

/// The board: a camera, beads, sprites, and a panel whose draw list is rebuilt each frame.
class BoardFrame {
  public:
    BoardFrame() {
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->SetPosition({0, 0, -20});
        auto* camera = eye->AddComponent<Camera>();
        camera->projection = Camera::Projection::Orthographic;
        camera->orthographicSize = 10;
        auto sphere = Mesh::Sphere();
        for (const content::BeadKind& kind : content::BeadKinds()) {
            auto m = std::make_shared<Material>(content::GemShaders::Gem());
            m->SetColor(kind.base);
            m->SetVector(GemLook::HighlightColor, kind.highlight);
            kinds_.push_back(m);
        }
        for (int i = 0; i < 150; ++i) {
            GameObject* bead = GameObject::Create("Ball");
            bead->transform()->SetPosition(
                {-5.0f + (i % 15) * 0.7f, -7.0f + (i / 15) * 0.7f, 0.0f});
            bead->transform()->SetLocalScale(
                glm::vec3(content::BeadRadius(static_cast<BallType>(1 + i % 5))));
            bead->AddComponent<MeshFilter>(sphere);
            bead->AddComponent<MeshRenderer>(kinds_[i % 12]);
        }
        auto sheet = Texture::Solid(glm::vec4(1.0f));
        for (int i = 0; i < 40; ++i) {
            auto sprite =
                std::make_shared<Sprite>(sheet, glm::vec4(0, 0, 1, 1), glm::vec2(0.5f), 2.0f);
            GameObject* go = GameObject::Create("Sparkle");
            go->transform()->SetPosition({-4.0f + (i % 8), 4.0f + (i / 8) * 0.8f, -1.0f});
            go->AddComponent<SpriteRenderer>(sprite);
        }
        std::string label;
        for (int i = 0; i < 25; ++i) label += "紫石英 Bead 123 ";  // 10 glyphs each, 50 more below
        label +=
            "天青石微水晶珊瑚石孔雀石蛋白石红玛瑙碧玺海蓝宝琥珀玉祖母绿紫石英天青石微水晶珊瑚石孔雀"
            "石蛋白石红玛瑙";
        if (std::shared_ptr<Font> font = Font::Default())
            text_ = font->Layout(label, {900, 600}, TextStyle{.fontSize = 36});
    }

    /// What a canvas does each frame before the renderer runs.
    void RebuildUi() {
        ui_.Clear();
        ui_.AddRoundedRect(
            {.rect = {60, 600, 960, 700}, .radius = 40, .color = glm::vec4(1.0f), .shadow = 24});
        ui_.AddRoundedRect({.rect = {90, 1200, 300, 80},
                            .radius = 40,
                            .color = {0.48f, 0.31f, 0.76f, 1.0f},
                            .outlineWidth = 4,
                            .outlineColor = glm::vec4(1.0f)});
        ui_.AddText(text_, {90, 1260}, glm::vec4(0.23f, 0.19f, 0.32f, 1.0f));
    }
    size_t glyphCount() const { return text_.glyphs.size(); }

  private:
    std::vector<std::shared_ptr<Material>> kinds_;
    UiDrawList ui_;
    TextLayout text_;
};

/// Draw calls of the same frame on the GL device (software GL on a CI machine is fine).
int GlDrawCalls() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    engine::testing::Harness h(engine::testing::HarnessOptions{.renderWithGl = true});
    BoardFrame board;
    board.RebuildUi();
    h.RunFrames(1);
    SceneRenderer* renderer = SceneRenderer::Current();
    return renderer && renderer->device().drawsPixels() ? renderer->stats().drawCalls : -1;
}

void BM_RenderBoardFrame(benchmark::State& state) {
    const int glDrawCalls = GlDrawCalls();
    engine::testing::Harness h;
    auto renderer = std::make_unique<SceneRenderer>(std::make_unique<NullDevice>());
    SceneRenderer* r = renderer.get();
    h.engine().Install(std::move(renderer));
    BoardFrame board;
    h.RunFrames(2);
    for (auto _ : state) {
        board.RebuildUi();
        r->Render();
    }
    state.counters["draw_calls"] = glDrawCalls;
    state.counters["null_draw_calls"] = r->stats().drawCalls;
    state.counters["glyphs"] = static_cast<double>(board.glyphCount());
    state.counters["triangles"] = static_cast<double>(r->stats().triangles);
}
BENCHMARK(BM_RenderBoardFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
