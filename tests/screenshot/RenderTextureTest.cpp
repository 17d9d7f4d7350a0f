// Render-to-texture: a camera drawing into a 512x512 texture produces exactly the pixels
// the same camera draws on the screen, and they survive PNG encoding.

#include "BeadLook.h"
#include "ScreenshotScene.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_image.h>
#pragma GCC diagnostic pop

using namespace engine;
using namespace screenshot;

TEST(RenderTexture, ReadBackEqualsTheScreenAndSurvivesPng) {
    constexpr int kSize = 512;
    ScreenshotScene scene(kSize, kSize);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    scene.AddCamera(3.0f, Color(0xFBF4EA));
    // Both cameras get the same position, size and clear colour, so the two images can be compared
    // byte for byte; only the target and the depth differ.
    Camera* offScreen = scene.AddCamera(3.0f, Color(0xFBF4EA));
    RenderTexture texture(kSize, kSize);
    offScreen->targetTexture = &texture;
    offScreen->depth = -1;
    auto sphere = Mesh::Sphere();
    // Four beads of growing size in a zigzag: x runs -1.5, -0.5, 0.5, 1.5, y alternates between 0
    // and 0.8, and the scale goes from 0.35 to 0.65. All of them fit in the view, which reaches 3
    // units each way.
    for (int k = 0; k < 4; ++k) {
        GameObject* bead = GameObject::Create("Bead");
        bead->transform()->SetPosition({-1.5f + k, 0.8f * (k % 2), 0.0f});
        bead->transform()->SetLocalScale(glm::vec3(0.35f + 0.1f * k));
        bead->AddComponent<MeshFilter>(sphere);
        bead->AddComponent<MeshRenderer>(GemMaterial(k * 3));
    }
    // Runs the frame in which both cameras draw, so the target has to be set before this call and
    // the texture read after it.
    scene.Capture("render_texture_screen");

    std::vector<uint8_t> fromTexture;
    ASSERT_TRUE(texture.ReadPixels(fromTexture));
    std::vector<uint8_t> fromScreen;
    int w = 0, h = 0;
    ASSERT_TRUE(scene.renderer().ReadScreen(fromScreen, w, h));
    ASSERT_EQ(fromTexture.size(), static_cast<size_t>(kSize * kSize * 4));
    EXPECT_TRUE(fromTexture == fromScreen);
    // Two blank images would also be equal; the colour count shows that the beads were really
    // drawn.
    EXPECT_GT(scene.DistinctColors(), 200);

    std::vector<uint8_t> png = PngEncoder::Encode(fromTexture, kSize, kSize);
    ASSERT_FALSE(png.empty());
    int dw = 0, dh = 0, channels = 0;
    // Asking for four channels gives the decoded bytes the same layout as the input. PNG is
    // lossless, so the comparison below allows no tolerance and also covers alpha and row order.
    stbi_uc* decoded =
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &dw, &dh, &channels, 4);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(dw, kSize);
    EXPECT_EQ(dh, kSize);
    EXPECT_TRUE(std::equal(fromTexture.begin(), fromTexture.end(), decoded));
    stbi_image_free(decoded);
    EXPECT_TRUE(texture.SavePng(std::string(BEADMERGE_TEST_OUTPUT) + "/render_texture.png"));
}

TEST(RenderTexture, ReadingBeforeAnyDrawIsALoggedFailure) {
    ScreenshotScene scene(64, 64);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    // No camera targets this texture, so the read has to return false and leave a message in the
    // harness log.
    RenderTexture never(32, 32);
    std::vector<uint8_t> pixels;
    EXPECT_FALSE(never.ReadPixels(pixels));
    EXPECT_TRUE(scene.harness().log().Contains("nothing has been drawn"));
}
