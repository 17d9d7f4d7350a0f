// Ref<T>: null after destruction and after a scene change, never fooled by a reused slot.

#include "Recorder.h"

#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Ref;

namespace {

// Destroying the object also destroys its behaviours, so both refs must turn null though only the
// object was named.
TEST(RefTest, ReadsNullOnceTheObjectIsDestroyed) {
    engine::testing::Harness h;
    GameObject* go = GameObject::Create("a");
    auto* behaviour = go->AddComponent<enginetest::Recorder>();
    Ref<GameObject> goRef(go);
    Ref<engine::Behaviour> behaviourRef(behaviour);
    ASSERT_EQ(goRef.Get(), go);
    engine::DestroyImmediate(go);
    EXPECT_FALSE(goRef);
    EXPECT_FALSE(behaviourRef) << "a destroyed behaviour counts as absent";
    EXPECT_TRUE(goRef == nullptr);
}

// The new object takes the same slot index as the old one, so the index alone can't tell them
// apart. The old ref must still read null instead of pointing at the newcomer.
TEST(RefTest, AReusedSlotDoesNotReviveAnOldRef) {
    engine::testing::Harness h;
    Ref<GameObject> old(GameObject::Create("old"));
    engine::DestroyImmediate(old.Get());
    GameObject* fresh = GameObject::Create("fresh");
    EXPECT_EQ(Ref<GameObject>(fresh).Handle().index, old.Handle().index) << "slot should be reused";
    EXPECT_FALSE(old);
    EXPECT_NE(fresh->Id(), 0u);
}

TEST(RefTest, IdentityNumbersIncrease) {
    engine::testing::Harness h;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    EXPECT_LT(a->Id(), b->Id());
}

TEST(RefTest, ReadsNullAfterASceneChangeButPersistentObjectsStay) {
    engine::testing::Harness h;
    // Each scene's builder makes one object with its own name, so finding that name shows which
    // scene was built.
    h.engine().scenes().Register("One", [](engine::Scene&) { GameObject::Create("inOne"); });
    h.engine().scenes().Register("Two", [](engine::Scene&) { GameObject::Create("inTwo"); });
    ASSERT_TRUE(h.LoadScene("One"));
    Ref<GameObject> inOne(h.Find("inOne"));
    GameObject* keeper = GameObject::Create("keeper");
    // The keeper is made while scene One is active and would go with it without this call.
    keeper->KeepAcrossScenes();
    Ref<GameObject> keeperRef(keeper);
    // This only asks for the change. Objects of scene One stay alive until the frame run below
    // ends, so the ref is checked both before and after it.
    ASSERT_TRUE(h.engine().scenes().LoadScene("Two"));
    EXPECT_TRUE(inOne) << "a load takes effect at the end of the frame";
    h.RunFrames(1);
    EXPECT_FALSE(inOne);
    EXPECT_TRUE(keeperRef);
    EXPECT_NE(h.Find("inTwo"), nullptr);
    EXPECT_EQ(h.engine().scenes().active().name(), "Two");
}

// The ref is held as the base type. Casting to the real type finds the recorder, and casting to an
// unrelated component gives a null ref, not a wrongly typed pointer.
TEST(RefTest, AsCastsAndFailsSafely) {
    engine::testing::Harness h;
    GameObject* go = GameObject::Create("a");
    Ref<engine::Component> asComponent(go->AddComponent<enginetest::Recorder>());
    EXPECT_NE(asComponent.As<enginetest::Recorder>().Get(), nullptr);
    EXPECT_EQ(asComponent.As<engine::Transform>().Get(), nullptr);
}

}  // namespace
