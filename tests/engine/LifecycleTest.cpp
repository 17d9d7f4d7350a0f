// The lifecycle rules: when each hook runs, in which order, and what a change of the tree
// during a walk does.

#include "Recorder.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::GameObject;
using enginetest::AddRecorder;
using enginetest::Journal;
using enginetest::Recorder;
using testing::ElementsAre;

namespace {

struct LifecycleTest : testing::Test {
    Journal journal;  // outlives the harness, whose shutdown still writes to it
    engine::testing::Harness h;
};

// Rule 1: a build runs no hook until the whole hierarchy exists with its fields set; then
// parents before children, components in attachment order, each OnCreate then OnEnable.
TEST_F(LifecycleTest, PrefabRunsHooksOnlyAfterTheBuilderSetEveryField) {
    engine::Prefab prefab{
        "Panel", [&](GameObject& root) {
            auto* a = root.AddComponent<Recorder>();
            a->journal = &journal;  // fields set after AddComponent are in place before any hook
            a->label = "root.a";
            GameObject* child = GameObject::Create("child", root.transform());
            AddRecorder(child, journal, "child");
            AddRecorder(&root, journal, "root.b");
            EXPECT_TRUE(journal.empty()) << "a hook ran while the prefab was being built";
        }};
    GameObject* go = engine::Instantiate(prefab);
    EXPECT_EQ(go->name, "Panel");
    EXPECT_THAT(journal, ElementsAre("root.a.create", "root.a.enable", "root.b.create",
                                     "root.b.enable", "child.create", "child.enable"));
}

TEST_F(LifecycleTest, AddComponentOnALiveObjectRunsCreateAndEnableAtOnce) {
    GameObject* go = GameObject::Create("live");
    AddRecorder(go, journal, "r");
    EXPECT_THAT(journal, ElementsAre("r.create", "r.enable"));
}

TEST_F(LifecycleTest, InactiveObjectsAreCreatedWhenFirstActivated) {
    engine::Prefab prefab{"P", [&](GameObject& root) {
                              GameObject* hidden = GameObject::Create("hidden", root.transform());
                              hidden->SetActive(false);
                              AddRecorder(hidden, journal, "hidden");
                          }};
    GameObject* go = engine::Instantiate(prefab);
    EXPECT_TRUE(journal.empty());
    go->Find("hidden")->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("hidden.create", "hidden.enable"));
}

// Rule 2: OnStart once, on the first frame the behaviour is live, before its first update.
TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdate) {
    Recorder* r = AddRecorder(GameObject::Create("a"), journal, "r");
    r->SetEnabled(false);
    h.RunFrames(1);
    r->SetEnabled(true);
    h.RunFrames(2);
    EXPECT_THAT(journal, ElementsAre("r.create", "r.enable", "r.disable", "r.enable", "r.start",
                                     "r.update", "r.update"));
}

// Rule 3: deactivating stops updates, runs OnDisable and stops routines; disabling one
// behaviour keeps its routines.
engine::Routine CountFrames(int* frames) {
    for (;;) {
        co_await engine::NextFrame{};
        ++*frames;
    }
}

TEST_F(LifecycleTest, DeactivationStopsRoutinesButDisablingDoesNot) {
    GameObject* go = GameObject::Create("a");
    Recorder* r = AddRecorder(go, journal, "r");
    int frames = 0;
    engine::RoutineHandle routine = r->StartRoutine(CountFrames(&frames));
    h.RunFrames(2);
    r->SetEnabled(false);
    h.RunFrames(2);
    EXPECT_EQ(frames, 4) << "disabling a behaviour must not stop its routines";
    EXPECT_TRUE(r->IsRoutineRunning(routine));
    r->SetEnabled(true);
    go->SetActive(false);
    EXPECT_FALSE(r->IsRoutineRunning(routine));
    h.RunFrames(2);
    EXPECT_EQ(frames, 4);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "r.update"), 2);
    EXPECT_EQ(journal.back(), "r.disable");
}

// Rule 4: updates in creation order, whatever the hierarchy.
TEST_F(LifecycleTest, UpdatesRunInCreationOrder) {
    GameObject* parent = GameObject::Create("parent");
    GameObject* child = GameObject::Create("child", parent->transform());
    AddRecorder(child, journal, "first");
    AddRecorder(parent, journal, "second");
    h.RunFrames(1);
    journal.clear();
    h.RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("first.update", "second.update"));
}

namespace quiet {
// A class with no per-frame hook of its own, and one under it that has them: the frame
// stops calling the first, never the second.
struct Silent : engine::Behaviour {};
struct Counting : Silent {
    Journal* journal = nullptr;
    std::string label;

  protected:
    void OnUpdate() override { journal->push_back(label + ".update"); }
    void OnLateUpdate() override { journal->push_back(label + ".late"); }
    void OnPhysicsStep() override { journal->push_back(label + ".step"); }
};
Counting* AddCounting(GameObject* go, Journal& journal, std::string label) {
    auto* c = go->AddComponent<Counting>();
    c->journal = &journal;
    c->label = std::move(label);
    return c;
}
}  // namespace quiet

TEST_F(LifecycleTest, ClassesWithoutFrameHooksAreLeftOutAndTheOthersKeepCreationOrder) {
    using namespace quiet;
    GameObject* go = GameObject::Create("go");
    go->AddComponent<Silent>();
    AddCounting(go, journal, "a");
    AddRecorder(go, journal, "rec");
    h.RunFrames(3);  // the silent class is found to have nothing to say
    go->AddComponent<Silent>();
    AddCounting(GameObject::Create("other"), journal, "b");
    Counting* c = AddCounting(go, journal, "c");
    h.RunFrames(1);  // the new ones start
    journal.clear();
    h.RunFrames(1);
    std::vector<std::string> updates;
    for (const std::string& line : journal)
        if (line.ends_with(".update")) updates.push_back(line);
    EXPECT_THAT(updates, ElementsAre("a.update", "rec.update", "b.update", "c.update"));
    journal.clear();
    c->SetEnabled(false);
    engine::Destroy(go->components()[1].get());  // the first silent one
    h.RunFrames(1);
    EXPECT_THAT(journal, testing::Contains("a.late"));
    EXPECT_THAT(journal, testing::Not(testing::Contains("c.update")));
    // The counting ones are silent ones too: a, the second silent one, c.
    EXPECT_EQ(go->GetComponents<Silent>().size(), 3u);
}

// Rule 5: changing the tree from inside a hook is safe.
TEST_F(LifecycleTest, HooksMayChangeTheTreeWhileTheEngineWalksIt) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* c = GameObject::Create("c");
    Recorder* ra = AddRecorder(a, journal, "a");
    AddRecorder(b, journal, "b");
    AddRecorder(c, journal, "c");
    engine::Ref<GameObject> bRef(b), cRef(c);
    int spawned = 0;
    ra->onUpdate = [&](Recorder&) {
        if (bRef) engine::DestroyImmediate(bRef.Get());          // a later one, at once
        if (cRef) cRef->transform()->SetParent(a->transform());  // re-parent another
        if (spawned++ == 0) AddRecorder(GameObject::Create("new"), journal, "new");
    };
    h.RunFrames(1);
    EXPECT_THAT(journal,
                ElementsAre("a.create", "a.enable", "b.create", "b.enable", "c.create", "c.enable",
                            "a.start", "b.start", "c.start", "a.update", "b.disable", "b.destroy",
                            "new.create", "new.enable", "c.update"));
    journal.clear();
    h.RunFrames(1);
    EXPECT_THAT(journal, ElementsAre("new.start", "a.update", "c.update", "new.update"));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndRunsChildrenFirst) {
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    AddRecorder(root, journal, "root");
    AddRecorder(child, journal, "child");
    h.RunFrames(1);
    journal.clear();
    engine::Ref<GameObject> ref(root);
    engine::Destroy(root);
    EXPECT_TRUE(ref) << "Destroy takes effect at the end of the frame";
    h.RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_THAT(journal, ElementsAre("root.update", "child.update", "child.disable",
                                     "child.destroy", "root.disable", "root.destroy"));
}

TEST_F(LifecycleTest, DestroyingAnInactiveObjectSkipsDisableAndNeverCreatedOnesSkipDestroy) {
    GameObject* go = GameObject::Create("a");
    AddRecorder(go, journal, "live");
    go->SetActive(false);
    GameObject* never = GameObject::Create("never");
    never->SetActive(false);
    AddRecorder(never, journal, "never");
    journal.clear();
    engine::DestroyImmediate(go);
    engine::DestroyImmediate(never);
    EXPECT_THAT(journal, ElementsAre("live.destroy"));
}

TEST_F(LifecycleTest, DestroyingOneComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("a");
    Recorder* r = AddRecorder(go, journal, "r");
    engine::Ref<Recorder> ref(r);
    engine::Destroy(r);
    h.RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "r.destroy");
}

}  // namespace
