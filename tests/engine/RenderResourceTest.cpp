// Meshes, materials, textures and PNG encoding: the CPU side of rendering.

#include "LitTestShader.h"
#include "engine/core/Log.h"

#include "engine/platform/Prefs.h"
#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Multisampling.h"
#include "engine/render/NullDevice.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/ShaderRegistry.h"
#include "engine/render/Texture.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <cstdlib>
#include <optional>
#include <string>

using namespace engine;

// The sizes follow from the arguments. The capsule's 2.0 is the length between its caps, so its
// half height is 1.0 + 0.5 = 1.5. The torus reaches its ring radius plus its tube radius, 4.25.
TEST(Mesh, ProceduralShapesHaveTheirSizeAndUnitNormals) {
    struct Case {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        glm::vec3 halfExtent;
    };
    const Case cases[] = {
        {"sphere", Mesh::Sphere(0.5f), {0.5f, 0.5f, 0.5f}},
        {"capsule", Mesh::Capsule(0.5f, 2.0f), {0.5f, 1.5f, 0.5f}},
        {"torus", Mesh::Torus(4.0f, 0.25f), {4.25f, 4.25f, 0.25f}},
        {"quad", Mesh::Quad(2.0f, 3.0f), {1.0f, 1.5f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.mesh->indices().empty());
        EXPECT_EQ(c.mesh->indices().size() % 3, 0u);
        glm::vec3 extent(0.0f);
        for (const MeshVertex& v : c.mesh->vertices()) {
            // The largest distance from the origin on each axis, which equals half the size
            // because the shapes are centred.
            extent = glm::max(extent, glm::abs(v.position));
            EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        }
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(extent[axis], c.halfExtent[axis], 1e-3f);
        // An index past the last vertex would read outside the vertex data when drawn.
        for (uint32_t i : c.mesh->indices()) ASSERT_LT(i, c.mesh->vertices().size());
    }
}

// Parts are appended in the order given, so vertex n is the first of the second part. It carries
// that part's own colour and extra value and is moved by its matrix.
TEST(Mesh, CombinePlacesAndColoursEachPart) {
    auto sphere = Mesh::Sphere(1.0f, 8, 4);
    glm::mat4 right = glm::translate(glm::scale(glm::mat4(1.0f), glm::vec3(1.0f)), {3, 0, 0});
    auto both = Mesh::Combine({{sphere.get(), glm::mat4(1.0f), glm::vec4(1, 0, 0, 1)},
                               {sphere.get(), right, glm::vec4(0, 0, 1, 1), glm::vec4(0.5f)}});
    size_t n = sphere->vertices().size();
    ASSERT_EQ(both->vertices().size(), 2 * n);
    EXPECT_EQ(both->indices().size(), 2 * sphere->indices().size());
    EXPECT_EQ(both->vertices()[0].color, glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(both->vertices()[n].color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(both->vertices()[n].extra, glm::vec4(0.5f));
    EXPECT_NEAR(both->vertices()[n].position.x, sphere->vertices()[0].position.x + 3, 1e-5f);
    // The second part's indices must be shifted by the n vertices before it, or its triangles
    // would use the first part's vertices.
    EXPECT_EQ(both->indices()[sphere->indices().size()], sphere->indices()[0] + n);
}

TEST(Material, BatchKeyIgnoresPerInstanceColoursOnly) {
    Material a(LitTestShader()), b(LitTestShader());
    a.SetColor({1, 0, 0, 1});
    b.SetVector(kTestSecondColor, {0, 1, 0, 1});
    EXPECT_EQ(a.BatchKey(), b.BatchKey());
    b.SetFloat("_FillAmount", 1.0f);
    EXPECT_NE(a.BatchKey(), b.BatchKey());
    a.SetFloat("_FillAmount", 1.0f);
    EXPECT_EQ(a.BatchKey(), b.BatchKey());
    a.mainTexture = Texture::Solid(glm::vec4(1));
    EXPECT_NE(a.BatchKey(), b.BatchKey());
    Material unlit(BuiltinShaders::Unlit());
    EXPECT_NE(unlit.BatchKey(), Material(LitTestShader()).BatchKey());
    EXPECT_FLOAT_EQ(b.GetFloat("_FillAmount"), 1.0f);
    EXPECT_FLOAT_EQ(b.GetFloat("_Missing", -5.5f), -5.5f);
}

// The dirty rectangle is x, y, width and height, and bounds what has changed since it was last
// cleared.
TEST(Texture, RegionWritesMarkOnlyTheirRectangle) {
    Texture atlas(64, 64, TextureFormat::R8);
    atlas.ClearDirty();
    const uint8_t glyph[6] = {1, 2, 3, 4, 5, 6};
    atlas.WriteRegion(10, 20, 3, 2, glyph);
    EXPECT_EQ(atlas.dirtyRect(), glm::ivec4(10, 20, 3, 2));
    // This region covers x 30 to 32 and y 5 to 8, the first x 10 to 13 and y 20 to 22. Together
    // they span x 10 to 32 and y 5 to 22, a rectangle of 22 by 17.
    atlas.WriteRegion(30, 5, 2, 3, glyph);
    EXPECT_EQ(atlas.dirtyRect(), glm::ivec4(10, 5, 22, 17));  // the union
    // The last byte of the first glyph: column 10 + 2, row 20 + 1.
    EXPECT_EQ(atlas.pixels()[21 * 64 + 12], 6);
    LogCapture log;
    uint32_t version = atlas.version();
    // The region would end at 65, one past the edge. It is refused as a whole, so the version
    // stays as it was.
    atlas.WriteRegion(63, 63, 2, 2, glyph);
    EXPECT_EQ(atlas.version(), version);
    EXPECT_TRUE(log.Contains("outside the 64x64 texture"));
}

TEST(PngEncoder, EncodesAndRefusesShortPixelData) {
    // Four bytes a pixel, so 128 bytes hold exactly 8 by 4. The 8 by 5 request below needs 160 and
    // gets an empty result and a log line.
    std::vector<uint8_t> pixels(8 * 4 * 4, 200);
    std::vector<uint8_t> png = PngEncoder::Encode(pixels, 8, 4);
    ASSERT_GT(png.size(), 8u);
    // A PNG file starts with an eight-byte signature whose second to fourth bytes spell the name.
    EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
    LogCapture log;
    EXPECT_TRUE(PngEncoder::Encode(pixels, 8, 5).empty());
    EXPECT_TRUE(log.Contains("do not hold 8x5"));
}

TEST(RenderDevice, WithoutGlTheRendererFallsBackToTheNullDevice) {
    std::optional<std::string> saved;
    // Copied into a string, because the pointer from getenv may no longer be valid after setenv.
    if (const char* v = std::getenv("SDL_VIDEODRIVER")) saved = v;
    setenv("SDL_VIDEODRIVER", "dummy", 1);  // SDL's dummy driver has no GL
    LogCapture log;
    GlesSettings settings;
    settings.window.visible = false;
    std::unique_ptr<RenderDevice> device = SceneRenderer::CreateDevice(settings);
    // The variable is put back before any assertion can leave the test, so later tests in the
    // process find it as it was. One that was not set before is removed, not left empty.
    if (saved)
        setenv("SDL_VIDEODRIVER", saved->c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(device->drawsPixels());
    EXPECT_TRUE(log.Contains("falling back to the null device"));
    std::vector<uint8_t> pixels;
    int w = 0, h = 0;
    EXPECT_FALSE(device->ReadPixels(nullptr, pixels, w, h));
}

TEST(ShaderRegistry, FindsTheEnginesShadersAndWhatIsRegisteredByName) {
    EXPECT_EQ(ShaderRegistry::Find("Unlit"), BuiltinShaders::Unlit());
    EXPECT_EQ(ShaderRegistry::Find("UnlitAdditive"), BuiltinShaders::UnlitAdditive());
    EXPECT_FALSE(ShaderRegistry::Contains("TestLit"));
    ShaderRegistry::Register(LitTestShader());
    EXPECT_EQ(ShaderRegistry::Find("TestLit"), LitTestShader());
    auto replacement = std::make_shared<Shader>("TestLit", LitTestShader()->vertexSource(),
                                                LitTestShader()->fragmentSource());
    // Registering a second shader under a known name replaces the first.
    ShaderRegistry::Register(replacement);
    EXPECT_EQ(ShaderRegistry::Find("TestLit"), replacement);
    EXPECT_EQ(ShaderRegistry::Find("NoSuchShader"), nullptr);
}

TEST(Multisampling, TheStoredLevelIsUsedAndAnythingElseLeavesTheDefault) {
    engine::testing::Harness h;  // a fresh prefs store
    EXPECT_EQ(Multisampling::Default(), h.engine().settings().multisampling) << "the app's choice";
    EXPECT_EQ(Multisampling::Setting(), Multisampling::Default()) << "nothing stored yet";
    struct Case {
        int samples;
        bool stored;
        int setting;
    } cases[] = {{2, true, 2}, {0, true, 0},   {3, false, 0},
                 {8, true, 8}, {-1, false, 8}, {16, false, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.samples);
        EXPECT_EQ(Multisampling::Store(c.samples), c.stored);
        EXPECT_EQ(Multisampling::Setting(), c.setting);
    }
    Prefs::SetInt(Multisampling::kPrefsKey, 5);  // written by something else
    EXPECT_EQ(Multisampling::Setting(), Multisampling::Default());
}
