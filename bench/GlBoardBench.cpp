// What the GPU pays for the late board at 1080x1920: the board reached through the start
// button, a pile of 50 beads of mixed kinds left to settle (none merge) and a held bead, drawn on
// the GL device of SDL's offscreen driver (on a machine without a GPU, the software renderer). One
// iteration draws the frame, resolves the screen as showing it would and waits for the GPU.
// Arguments: lod, the beads' detail levels by size on screen (0: every bead in full); soft, the
// beads' soft outlines over the backdrop camera's background (0: the plain gem, the background
// after the beads); msaa, the samples per pixel (0: none). lod:0/soft:0/msaa:4 is the board as it
// was drawn before either, lod:1/soft:1/msaa:0 the phone's default. BEADMERGE_BOARD_SHOTS=DIR also
// writes each configuration's frame as DIR/board-lodL-softS-msaaM.png.

#include "content/Content.h"
#include "content/art/BeadKinds.h"
#include "content/art/GemShaders.h"
#include "content/game/GamePrefabs.h"
#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "Scripts/Managers/GameOverManager.h"
#include "content/game/GameScene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SceneRenderer.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using VeskStudio::Frame::_02_Manager::PoolManager;

/// Bigger kinds low down, the small ones of the last drops on top: 50 beads.
constexpr int kLatePile[] = {9, 7, 8, 6, 10, 5, 7, 6, 4, 5, 3, 6, 4, 2, 5, 3, 1,
                             4, 2, 3, 1, 2,  5, 1, 3, 2, 4, 1, 3, 2, 1, 4, 2, 3,
                             1, 2, 1, 3, 2,  4, 1, 2, 3, 1, 2, 1, 3, 2, 1, 2};

class GlBoard {
  public:
    explicit GlBoard(int samples) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        engine::GlesSettings gl;
        gl.window.visible = false;
        gl.samples = samples;
        auto renderer =
            std::make_unique<engine::SceneRenderer>(engine::SceneRenderer::CreateDevice(gl));
        renderer_ = renderer.get();
        renderer_->drawOnlyForScreenshots = true;  // the setup's frames need no pixels
        h_.engine().Install(std::move(renderer));
        first_start::PassFirstStartPanels();  // a returning player
        content::RegisterScenes(h_.engine().scenes());
        h_.LoadScene(content::kBootScene);
        h_.RunFor(0.5f);
        ready_ =
            h_.Tap(content::panels::kMainPanel + "/" + content::panels::main::kStartGameBtn) &&
            h_.RunUntil([&] { return h_.Find(content::panels::kInGamePanel) != nullptr; }, 3.0f);
        if (!ready_) return;
        engine::GameObject* managers = h_.Find(content::board::kManagersPath);
        managers->GetComponent<GameOverManager>()->SetEnabled(false);  // a full pile stays a pile
        FillLatePile(*managers->GetComponent<BallManager>());
        h_.input().Press({540.0f, 1500.0f});  // a held bead and its aim line
        h_.RunFrames(2);
        renderer_->drawOnlyForScreenshots = false;
    }

    ~GlBoard() {
        for (const auto& material : content::GameArt().beadMaterials)
            material->shader = content::GemShaders::SoftGem();
    }

    /// The board as it was drawn before soft outlines: the plain gem look, and the background
    /// drawn by the main camera after the beads instead of by the backdrop camera before them.
    void DrawHardEdges() {
        for (const auto& material : content::GameArt().beadMaterials)
            material->shader = content::GemShaders::Gem();
        h_.Find("Backdrop Camera")->GetComponent<engine::Camera>()->SetEnabled(false);
        engine::Camera* main = engine::Camera::Main();
        main->clearColorBuffer = true;
        main->cullingMask = ~0u;
    }

    bool ready() const { return ready_ && renderer_->device().drawsPixels(); }
    engine::SceneRenderer& renderer() { return *renderer_; }

    void DrawFrame() {
        renderer_->Render();
        renderer_->device().Finish();
    }

    void WriteShot(const std::string& name) {
        const char* dir = std::getenv("BEADMERGE_BOARD_SHOTS");
        if (dir && *dir) renderer_->Screenshot(std::filesystem::path(dir) / (name + ".png"));
    }

  private:
    void FillLatePile(BallManager& balls) {
        float x = -5.0f, y = -6.0f;
        int placed = 0;
        for (int k : kLatePile) {
            const auto kind = static_cast<BallType>(k);
            Ball* ball = PoolManager::Instance->GetGameObject<Ball>(content::BallPrefab(kind));
            ball->transform()->SetParent(balls.ballParent.Get());
            const float r = content::BeadRadius(kind);
            if (x + r > 5.4f) {
                x = -5.0f;
                y += 1.6f;
            }
            ball->MoveTo({x + r, y, 0.0f});
            ball->EnablePhysics();
            ball->rb->SetVelocity(glm::vec3(0.0f));
            // A kind value of its own: the pile stays 50 beads instead of merging down.
            ball->ballType = static_cast<BallType>(100 + placed++);
            x += 2.0f * r + 0.1f;
        }
        h_.RunFor(3.0f);
    }

    engine::testing::Harness h_;
    engine::SceneRenderer* renderer_ = nullptr;
    bool ready_ = false;
};

void BM_GlBoardFrame(benchmark::State& state) {
    const bool lod = state.range(0) != 0, soft = state.range(1) != 0;
    const auto samples = static_cast<int>(state.range(2));
    GlBoard board(samples);
    board.renderer().meshDetailLevels = lod;
    if (!soft) board.DrawHardEdges();
    if (!board.ready()) {
        state.SkipWithError("no GL device or no board");
        return;
    }
    board.DrawFrame();  // uploads and compiles outside the timing
    board.WriteShot("board-lod" + std::to_string(lod ? 1 : 0) + "-soft" +
                    std::to_string(soft ? 1 : 0) + "-msaa" + std::to_string(samples));
    for (auto _ : state) board.DrawFrame();
    const engine::FrameStats& s = board.renderer().stats();
    state.counters["draw_calls"] = s.drawCalls;
    state.counters["triangles"] = static_cast<double>(s.triangles);
    state.counters["instances"] = s.instances;
}
BENCHMARK(BM_GlBoardFrame)
    ->ArgNames({"lod", "soft", "msaa"})
    ->Args({0, 0, 4})  // as the board was drawn before
    ->Args({0, 0, 0})
    ->Args({1, 0, 4})  // detail levels alone
    ->Args({1, 1, 4})  // the default elsewhere
    ->Args({1, 1, 2})
    ->Args({1, 1, 0})  // the phone's default
    ->Args({0, 1, 0})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
