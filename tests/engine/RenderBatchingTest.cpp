// What the renderer submits, counted on the null device: instancing, sprite batches,
// culling by layer, and what is not drawn.

#include "LitTestShader.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullDevice.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
class RenderBatching : public ::testing::Test {
  protected:
    RenderBatching() {
        auto renderer = std::make_unique<SceneRenderer>(std::make_unique<NullDevice>());
        // Taken before the move below, since the engine owns the renderer afterwards and this
        // pointer only borrows it.
        renderer_ = renderer.get();
        h_.engine().Install(std::move(renderer));
        GameObject* eye = GameObject::Create("Camera");
        eye->transform()->SetPosition({0, 0, -20});
        camera_ = eye->AddComponent<Camera>();
        camera_->projection = Camera::Projection::Orthographic;
        camera_->orthographicSize = 10;
    }

    std::shared_ptr<Material> Gem(glm::vec4 color) {
        auto m = std::make_shared<Material>(LitTestShader());
        m->SetColor(color);
        m->SetVector(kTestSecondColor, color + 0.3f);
        return m;
    }
    GameObject* Bead(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material) {
        GameObject* go = GameObject::Create("Bead");
        go->AddComponent<MeshFilter>(mesh);
        go->AddComponent<MeshRenderer>(material);
        return go;
    }
    const FrameStats& Frame() {
        h_.RunFrames(1);
        return renderer_->stats();
    }

    engine::testing::Harness h_;
    SceneRenderer* renderer_ = nullptr;
    Camera* camera_ = nullptr;
};
}  // namespace

// The 150 beads use twelve separate material objects that differ only in their colours. Those
// travel with each instance, so one draw must cover them all.
TEST_F(RenderBatching, BeadsOfEveryKindShareOneInstancedDraw) {
    auto sphere = Mesh::Sphere(1.0f, 16, 8);
    std::vector<std::shared_ptr<Material>> kinds;
    for (int k = 0; k < 12; ++k) kinds.push_back(Gem(glm::vec4(k / 12.0f, 0.5f, 0.5f, 1.0f)));
    for (int i = 0; i < 150; ++i) Bead(sphere, kinds[i % 12]);
    const FrameStats& stats = Frame();
    EXPECT_EQ(stats.drawCalls, 1);
    EXPECT_EQ(stats.instances, 150);
    EXPECT_EQ(stats.triangles, 150 * sphere->triangleCount());
}

// Four beads make three draws: the red and green spheres together, the opal sphere alone because
// of its float property, and the ring alone because of its mesh.
TEST_F(RenderBatching, AnotherMeshOrAnotherPropertyIsAnotherDraw) {
    auto sphere = Mesh::Sphere(1.0f, 16, 8);
    auto ring = Mesh::Torus(2.0f, 0.2f);
    auto plain = Gem(glm::vec4(1, 0, 0, 1));
    auto opal = Gem(glm::vec4(1, 1, 1, 1));
    opal->SetFloat("_Iridescence", 1.0f);
    Bead(sphere, plain);
    Bead(sphere, opal);
    Bead(ring, plain);
    Bead(sphere, Gem(glm::vec4(0, 1, 0, 1)));  // colour alone does not split
    EXPECT_EQ(Frame().drawCalls, 3);
}

// Of five beads, three drop out: one inactive, one with its renderer disabled, and one under an
// inactive parent. The plain bead and the one on layer 5 remain.
TEST_F(RenderBatching, OnlyActiveEnabledObjectsOnCulledInLayersAreDrawn) {
    auto sphere = Mesh::Sphere(1.0f, 16, 8);
    auto material = Gem(glm::vec4(1));
    Bead(sphere, material);
    Bead(sphere, material)->SetActive(false);
    Bead(sphere, material)->GetComponent<MeshRenderer>()->SetEnabled(false);
    GameObject* parent = GameObject::Create("Parent");
    Bead(sphere, material)->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    GameObject* uiLayer = Bead(sphere, material);
    uiLayer->SetLayer(5);
    EXPECT_EQ(Frame().instances, 2);
    // Every bit but the fifth is set, so the bead on layer 5 goes and one is left.
    camera_->cullingMask = ~(1u << 5);
    EXPECT_EQ(Frame().instances, 1);
    camera_->SetEnabled(false);
    EXPECT_EQ(Frame().drawCalls, 0);
}

TEST_F(RenderBatching, SpritesBatchByTextureInSortingOrder) {
    auto sheet = std::make_shared<Sprite>(Texture::Solid(glm::vec4(1)));
    auto other = std::make_shared<Sprite>(Texture::Solid(glm::vec4(0.5f)));
    // Each sprite is two triangles, so forty in a single draw give 80.
    for (int i = 0; i < 40; ++i) GameObject::Create("Sprite")->AddComponent<SpriteRenderer>(sheet);
    EXPECT_EQ(Frame().drawCalls, 1);
    EXPECT_EQ(renderer_->stats().triangles, 80);
    // A sprite of another texture sorted between them splits the run in two.
    auto* between = GameObject::Create("Between")->AddComponent<SpriteRenderer>(other);
    between->sortingOrder = 1;
    // Although it shares the first texture, this sprite must be drawn after the one between, so it
    // can't join the first forty. That gives three runs.
    GameObject::Create("Above")->AddComponent<SpriteRenderer>(sheet)->sortingOrder = 2;
    EXPECT_EQ(Frame().drawCalls, 3);
}

TEST_F(RenderBatching, CamerasDrawInDepthOrderIntoTheirTargets) {
    GameObject* second = GameObject::Create("Second");
    // Same place as the fixture's camera, so both see the bead at the origin.
    second->transform()->SetPosition({0, 0, -20});
    auto* overlay = second->AddComponent<Camera>();
    overlay->depth = 5;
    Bead(Mesh::Sphere(1.0f, 8, 4), Gem(glm::vec4(1)));
    EXPECT_EQ(Frame().drawCalls, 2);  // each camera draws the bead once
    std::vector<Camera*> order = Camera::AllEnabled();
    ASSERT_EQ(order.size(), 2u);
    // Cameras are listed by rising depth, so the one with depth 5 comes last and draws over the
    // others.
    EXPECT_EQ(order.back(), overlay);
}

namespace {
/// A unit sphere of 2 240 triangles with two coarser levels: under 90 and under 55 pixels.
std::shared_ptr<Mesh> DetailedSphere() {
    auto full = Mesh::Sphere(1.0f, 40, 28);
    full->detail = std::make_shared<MeshDetail>(
        *full, std::vector<MeshDetail::Level>{{Mesh::Sphere(1.0f, 26, 16), 90.0f},
                                              {Mesh::Sphere(1.0f, 18, 12), 55.0f}});
    return full;
}
}  // namespace

TEST_F(RenderBatching, ABeadDrawsTheLevelOfDetailItsRadiusOnScreenAsksFor) {
    // 1920 pixels show 20 units: 96 pixels a unit.
    auto sphere = DetailedSphere();
    struct Case {
        float scale;
        int64_t triangles;
    } cases[] = {{0.4f, 18 * 12 * 2}, {0.8f, 26 * 16 * 2}, {2.5f, 40 * 28 * 2}};
    GameObject* bead = Bead(sphere, Gem(glm::vec4(1.0f)));
    for (const Case& c : cases) {  // growing, as a merged bead does
        SCOPED_TRACE(c.scale);
        bead->transform()->SetLocalScale(glm::vec3(c.scale));
        EXPECT_EQ(Frame().triangles, c.triangles);
        renderer_->meshDetailLevels = false;
        EXPECT_EQ(Frame().triangles, 40 * 28 * 2)
            << "with detail levels off every mesh is drawn in full";
        renderer_->meshDetailLevels = true;
    }
}

TEST_F(RenderBatching, ABeadNearALevelsBoundaryKeepsItsLevelUntilATenthPast) {
    auto sphere = DetailedSphere();
    GameObject* bead = Bead(sphere, Gem(glm::vec4(1.0f)));
    auto* renderer = bead->GetComponent<MeshRenderer>();
    const float boundary = 55.0f / 96.0f;  // the scale whose radius is 55 pixels
    // Growing from small: coarse until a tenth past the boundary, then back only a tenth below it.
    struct Step {
        float times;
        int level;
    } steps[] = {{0.8f, 2},  {1.05f, 2}, {0.97f, 2}, {1.08f, 2}, {1.12f, 1},
                 {0.95f, 1}, {1.02f, 1}, {0.92f, 1}, {0.88f, 2}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.times);
        bead->transform()->SetLocalScale(glm::vec3(boundary * s.times));
        Frame();
        EXPECT_EQ(renderer->detailLevel(), s.level);
    }
}
