// The GL device's failure paths: a broken shader is reported once, with its line, and
// drawing goes on without it.

#include "BeadLook.h"
#include "ScreenshotScene.h"

#include "engine/render/BuiltinShaders.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace screenshot;

// Puts a sphere with an uncompilable fragment shader and a sphere with a working gem material into
// one scene, lets several frames pass, then checks the log, the draw-call count and the centre
// pixel. It needs a GL context, so it skips itself where none exists.
TEST(GlDevice, ABrokenShaderIsLoggedOnceWithItsLineAndSkipped) {
    ScreenshotScene scene(64, 64);
    if (!scene.hasPixels()) GTEST_SKIP() << "no GL on this machine";
    scene.AddCamera(1.0f, Color(0x000000));
    // The bad name stands on the fifth line of this source: version, precision, output, main, then
    // the assignment. Adding or removing a line here changes the number expected in the log below.
    auto broken =
        std::make_shared<Shader>("Broken", BuiltinShaders::MeshVertexSource(),
                                 "#version 300 es\nprecision mediump float;\nout vec4 o_color;\n"
                                 "void main() {\n    o_color = vec4(undefinedThing, 1.0);\n}\n");
    GameObject* go = GameObject::Create("Bead");
    go->AddComponent<MeshFilter>(Mesh::Sphere());
    go->AddComponent<MeshRenderer>(std::make_shared<Material>(broken));
    GameObject* good = GameObject::Create("Good");
    // Neither sphere is moved, so the half-size one sits inside the broken one and shows only if
    // that one draws nothing.
    good->transform()->SetLocalScale(glm::vec3(0.5f));
    good->AddComponent<MeshFilter>(Mesh::Sphere());
    good->AddComponent<MeshRenderer>(GemMaterial(0));

    scene.harness().RunFrames(2);
    scene.Capture("broken_shader");
    int reports = 0;
    for (const LogRecord& r : scene.harness().log().Records())
        reports += r.message.find("shader 'Broken' fragment stage does not compile at line 5") !=
                   std::string::npos;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(scene.harness().log().Contains("undefinedThing"));
    EXPECT_EQ(scene.renderer().stats().drawCalls, 1);  // the good bead still draws
    EXPECT_GT(scene.At(32, 32).r, 40);
}
