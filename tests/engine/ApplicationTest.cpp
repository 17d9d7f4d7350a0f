// Application: what game code asks of the running app, answered by the engine it runs in.

#include "engine/platform/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

struct QuitLog : engine::Behaviour {
    int quits = 0;
    void OnApplicationQuit() override { ++quits; }
};

TEST(Application, QuitEndsTheLoopAfterOneOnApplicationQuit) {
    engine::testing::Harness h;
    auto* log = engine::GameObject::Create("log")->AddComponent<QuitLog>();
    h.RunFrames(1);
    engine::Application::Quit();
    engine::Application::Quit();
    EXPECT_TRUE(h.engine().quitRequested());
    EXPECT_EQ(log->quits, 1);
}

TEST(Application, AnswersTheEnginesDataDirectoryAndFrameRate) {
    engine::testing::Harness h;
    EXPECT_EQ(engine::Application::persistentDataPath(), h.engine().settings().dataDir);
    engine::Application::SetTargetFrameRate(30);
    EXPECT_EQ(engine::Application::targetFrameRate(), 30);
    EXPECT_EQ(h.engine().targetFrameRate(), 30);
}

}  // namespace
