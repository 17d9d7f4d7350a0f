// Scenes: loading at once and asynchronously, the persistent scene, moving objects.

#include "Recorder.h"

#include "engine/routine/AsyncOperation.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using engine::GameObject;

namespace {

struct SceneTest : testing::Test {
    enginetest::Journal journal;  // outlives the harness, whose shutdown still writes to it
    engine::testing::Harness h;

    void SetUp() override {
        // Registering only stores the builder under a name. It creates its objects in the scene
        // when that scene is loaded, and it writes to the fixture's journal through this.
        h.engine().scenes().Register("Menu", [this](engine::Scene&) {
            enginetest::AddRecorder(GameObject::Create("menuRoot"), journal, "menu");
        });
        h.engine().scenes().Register("Game", [this](engine::Scene&) {
            GameObject* root = GameObject::Create("board");
            enginetest::AddRecorder(root, journal, "board");
            // Parented to the board, so its path is "board/walls", and it goes when the board
            // does.
            GameObject::Create("walls", root->transform());
        });
    }
};

TEST_F(SceneTest, ALoadDestroysEverythingButThePersistentScene) {
    h.LoadScene("Menu");
    GameObject* root = GameObject::Create("GameRoot");
    root->KeepAcrossScenes();
    enginetest::AddRecorder(root, journal, "root");
    // Drops what the setup wrote, so that only entries caused by the next load are left to check.
    journal.clear();
    h.engine().scenes().LoadScene("Game");
    // The load's effects are looked at only after a frame has run.
    h.RunFrames(1);
    // Asks only that both entries are present; their order and any other entries do not matter.
    EXPECT_THAT(journal, testing::IsSupersetOf({"menu.destroy", "board.create"}));
    EXPECT_EQ(h.Find("menuRoot"), nullptr);
    EXPECT_NE(h.Find("board/walls"), nullptr);
    EXPECT_NE(h.Find("GameRoot"), nullptr);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "root.destroy"), 0);
}

engine::Routine LoadAndReport(std::string name, std::vector<std::string>* events,
                              engine::testing::Harness* h) {
    auto op = engine::Engine::Current().scenes().LoadSceneAsync(name);
    while (!op->isDone()) {
        events->push_back("progress " + std::to_string(op->progress()).substr(0, 3));
        co_await engine::NextFrame{};
    }
    events->push_back(h->Find("board") ? "done, board exists" : "done, no board");
}

TEST_F(SceneTest, AsyncLoadReportsProgressBeforeDoneAndBuildsTheSceneFirst) {
    h.LoadScene("Menu");
    GameObject* root = GameObject::Create("loader");
    root->KeepAcrossScenes();
    auto* host = root->AddComponent<enginetest::Recorder>();
    std::vector<std::string> events;
    host->StartRoutine(LoadAndReport("Game", &events, &h));
    h.RunFrames(10);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front(), "progress 0.0");
    EXPECT_EQ(events.back(), "done, board exists");
    for (size_t i = 0; i + 1 < events.size(); ++i) EXPECT_EQ(events[i].rfind("progress", 0), 0u);
    EXPECT_THAT(journal, testing::Contains("board.create"))
        << "the new scene's OnCreate ran before done";
}

TEST_F(SceneTest, UnknownScenesAreRefusedWithALogLine) {
    EXPECT_FALSE(h.engine().scenes().LoadScene("Nowhere"));
    // An unknown name gives null and not an operation that never ends, so callers have to test the
    // result before waiting on it.
    EXPECT_EQ(h.engine().scenes().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_TRUE(h.log().Contains("scene 'Nowhere' cannot be loaded"));
}

TEST_F(SceneTest, APersistentObjectMovedIntoTheActiveSceneGoesWithIt) {
    h.LoadScene("Game");
    GameObject* pooled = GameObject::Create("bead");
    pooled->KeepAcrossScenes();
    // Undoes KeepAcrossScenes: the bead belongs to Game again, so loading Menu has to destroy it.
    h.engine().scenes().MoveToActiveScene(pooled);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<GameObject> ref(pooled);
    h.engine().scenes().LoadScene("Menu");
    h.RunFrames(1);
    EXPECT_FALSE(ref);
}

TEST_F(SceneTest, FindByPathAndTag) {
    h.LoadScene("Game");
    GameObject* walls = h.Find("board/walls");
    ASSERT_NE(walls, nullptr);
    walls->tag = "Wall";
    EXPECT_EQ(GameObject::FindWithTag("Wall"), walls);
    // A tag search skips inactive objects, though this one still exists and keeps its tag.
    walls->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("Wall"), nullptr);
    EXPECT_EQ(h.Find("board/nothing"), nullptr);
    EXPECT_EQ(h.Find("nothing"), nullptr);
}

TEST_F(SceneTest, FindGameObjectsWithTagListsEveryActiveOne) {
    GameObject* a = GameObject::Create("a");
    // A child of another tagged object, so the search has to reach below the root objects.
    GameObject* b = GameObject::Create("b", a->transform());
    GameObject* hidden = GameObject::Create("hidden");
    for (GameObject* go : {a, b, hidden}) go->tag = "Bead";
    hidden->SetActive(false);
    std::vector<GameObject*> found = GameObject::FindGameObjectsWithTag("Bead");
    // The test does not count on any order of the results: both lists are sorted by address before
    // they are compared.
    std::sort(found.begin(), found.end());
    std::vector<GameObject*> expected{a, b};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    EXPECT_TRUE(GameObject::FindGameObjectsWithTag("Nothing").empty());
}

}  // namespace
