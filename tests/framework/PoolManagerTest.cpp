// The pools' invariants: oldest first, state kept, parking rules, scene ownership.

#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Tools/03_Extension/VeskExtention.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::GameObject;
using VeskStudio::Frame::_02_Manager::PoolManager;

namespace {

// Takes beads from the pool, parks them and takes them again, comparing pointers to tell a reused
// object from a new one. Parked objects wait under a folder named after their prefab, below
// PoolRoot, while plain C++ objects are pooled by type. The fixture's root stays across scene
// loads and carries the pool, so parked objects outlast a scene.
struct Bead : engine::Behaviour {
    int kind = 0;
};

struct PoolManagerTest : testing::Test {
    engine::testing::Harness h;
    PoolManager* pools = nullptr;
    GameObject* root = nullptr;
    // The name "Ball" also names the folder and the pool, which is what the tests look up and
    // clear.
    engine::Prefab beadPrefab{"Ball", [](GameObject& go) { go.AddComponent<Bead>(); }};

    void SetUp() override {
        // Empty scenes are enough, as only the change from one to the other matters.
        h.engine().scenes().Register("02Game", [](engine::Scene&) {});
        h.engine().scenes().Register("03Menu", [](engine::Scene&) {});
        root = GameObject::Create("GameRoot");
        root->KeepAcrossScenes();
        pools = root->AddComponent<PoolManager>();
        // Set before Init, and placed under the kept root so that a scene load doesn't take the
        // parked objects with it.
        pools->PoolRoot = GameObject::Create("PoolRoot", root->transform());
        pools->Init();
    }
};

TEST_F(PoolManagerTest, TakesInstantiateUntilSomethingIsParkedThenOldestFirst) {
    GameObject* first = pools->GetGameObject(beadPrefab);
    GameObject* second = pools->GetGameObject(beadPrefab);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->name, "Ball");
    EXPECT_EQ(second->name, "Ball");
    pools->PushGameObject(first);
    pools->PushGameObject(second);
    // First parked, first out: the queue holds first, second and returns them in that order.
    EXPECT_EQ(pools->GetGameObject(beadPrefab), first);
    EXPECT_EQ(pools->GetGameObject(beadPrefab), second);
    EXPECT_FALSE(pools->CheckGameObjectCache(beadPrefab));
    GameObject* third = pools->GetGameObject(beadPrefab);  // empty queue, folder exists
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
}

TEST_F(PoolManagerTest, ParkingResetsOnlyTheLocalPositionAndDeactivatesUnderTheFolder) {
    auto* bead = pools->GetGameObject<Bead>(beadPrefab);
    bead->kind = 7;
    // Position, scale and `kind` are all changed before parking; only the position may come back
    // reset.
    bead->transform()->SetPosition({3, 4, 0});
    bead->transform()->SetLocalScale({2, 2, 2});
    VeskStudio::Tools::VeskExtention::GameObjectPushPool(bead);
    GameObject* go = bead->gameObject();
    EXPECT_FALSE(go->activeSelf());
    ASSERT_NE(go->parent(), nullptr);
    EXPECT_EQ(go->parent()->name, "Ball");
    EXPECT_EQ(go->parent()->parent(), pools->PoolRoot.Get());
    // This is the world position, but the folder and its parents sit at the origin, so a zero
    // local position gives zero here as well.
    EXPECT_EQ(go->transform()->position(), glm::vec3(0.0f));
    auto* again = pools->GetGameObject<Bead>(beadPrefab, root);
    EXPECT_EQ(again, bead);
    EXPECT_EQ(again->kind, 7) << "a handed-out object keeps its components' state";
    EXPECT_EQ(again->transform()->localScale(), glm::vec3(2.0f));
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->gameObject()->parent(), root);
}

TEST_F(PoolManagerTest, AnObjectTakenWithoutAParentDiesWithThePlayScene) {
    h.LoadScene("02Game");
    GameObject* parked = pools->GetGameObject(beadPrefab);
    pools->PushGameObject(parked);
    // A Ref turns false once its object is destroyed, so it can still be asked after the scene
    // change, where a raw pointer would dangle.
    engine::Ref<GameObject> taken(pools->GetGameObject(beadPrefab));
    ASSERT_EQ(taken.Get(), parked);
    // While parked it sat under the kept root; taken without a parent it moves to the active scene
    // and will be destroyed with it.
    EXPECT_EQ(taken->scene(), &h.engine().scenes().active());
    h.engine().scenes().LoadScene("03Menu");
    h.RunFrames(1);
    EXPECT_FALSE(taken);
    EXPECT_FALSE(pools->CheckGameObjectCache(beadPrefab));
}

TEST_F(PoolManagerTest, CheckCacheAndLoadLooksOnlyAtTheLastPathSegment) {
    pools->PushGameObject(pools->GetGameObject(beadPrefab));
    // "Ball" stands in the middle of this path and has a parked object, yet the result is null
    // because only "Missing" is looked up.
    EXPECT_EQ(pools->CheckCacheAndLoadGameObject("Prefabs/Other/Ball/Missing"), nullptr);
    EXPECT_NE(pools->CheckCacheAndLoadGameObject("Prefabs/Balls/Ball"), nullptr);
    // The call above took the only parked bead, so another is parked for the lookup by bare name.
    pools->PushGameObject(pools->GetGameObject(beadPrefab));
    EXPECT_NE(pools->CheckCacheAndLoadGameObject("Ball"), nullptr);
}

TEST_F(PoolManagerTest, ClearingAFolderDropsItsPoolAndAnUnknownNameChangesNothing) {
    pools->PushGameObject(pools->GetGameObject(beadPrefab));
    pools->ClearGameObject("Nothing");
    EXPECT_EQ(pools->gameObjectPoolDataDic.size(), 1u);
    pools->ClearGameObject("Ball");
    // Gives the folder's destruction a frame to finish before the children are counted.
    h.RunFrames(1);
    EXPECT_TRUE(pools->gameObjectPoolDataDic.empty());
    EXPECT_EQ(pools->PoolRoot->children().size(), 0u);
}

TEST_F(PoolManagerTest, ADestroyedParkedObjectIsNotHandedOut) {
    GameObject* a = pools->GetGameObject(beadPrefab);
    pools->PushGameObject(a);
    // The bead dies while parked, without the pool being told, so its stale entry must be passed
    // over and a live object returned.
    engine::DestroyImmediate(a);
    GameObject* fresh = pools->GetGameObject(beadPrefab);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
}

/// Hands its children back to the pool when it is destroyed, as a panel does with its rows.
struct ReturnsChildrenWhenDestroyed : engine::Behaviour {
  protected:
    void OnDestroy() override {
        std::vector<GameObject*> children;
        for (const auto& child : gameObject()->children()) children.push_back(child.get());
        for (GameObject* child : children) PoolManager::Instance->PushGameObject(child);
    }
};

TEST_F(PoolManagerTest, AChildPushedAsItsParentIsDestroyedIsNeverHandedOutHalfDead) {
    GameObject* holder = GameObject::Create("holder");
    holder->AddComponent<ReturnsChildrenWhenDestroyed>();
    pools->GetGameObject(beadPrefab, holder);
    engine::DestroyImmediate(holder);
    GameObject* taken = pools->GetGameObject(beadPrefab, root);
    ASSERT_NE(taken, nullptr);
    EXPECT_FALSE(taken->isBeingDestroyed());
    EXPECT_TRUE(taken->GetComponent<Bead>()->isActiveAndEnabled()) << "its behaviours run";
    h.RunFrames(1);
    for (const auto& folder : pools->PoolRoot->children())
        for (const auto& parked : folder->children())
            EXPECT_FALSE(parked->isBeingDestroyed()) << "no dying object kept in a folder";
}

struct Payload {
    int value = 0;
};

TEST_F(PoolManagerTest, PlainObjectsComeBackAsTheyWereParked) {
    EXPECT_FALSE(pools->CheckObjectCache<Payload>());
    auto p = pools->GetObject<Payload>();
    p->value = 42;
    Payload* raw = p.get();
    pools->PushObject(std::move(p));
    EXPECT_TRUE(pools->CheckObjectCache<Payload>());
    EXPECT_EQ(pools->ObjectPoolDataDic.count(
                  VeskStudio::Frame::_02_Manager::FullTypeName(typeid(Payload))),
              1u);
    auto again = pools->GetObject<Payload>();
    EXPECT_EQ(again.get(), raw);
    EXPECT_EQ(again->value, 42);
    pools->PushObject(std::move(again));
    pools->ClearObject<Payload>();
    EXPECT_FALSE(pools->CheckObjectCache<Payload>());
}

struct Named {
    virtual ~Named() = default;
    std::string name = "named";
};
struct Counted {
    virtual ~Counted() = default;
    int count = 7;
};
/// Two bases: a Counted* is not the address of the whole object.
struct Token : Named, Counted {
    int id = 3;
};

TEST_F(PoolManagerTest, AnObjectParkedThroughItsSecondBaseComesBackWhole) {
    auto token = std::make_unique<Token>();
    Token* whole = token.get();
    std::unique_ptr<Counted> asBase = std::move(token);
    ASSERT_NE(static_cast<void*>(asBase.get()), static_cast<void*>(whole));
    pools->PushObject(std::move(asBase));
    EXPECT_TRUE(pools->CheckObjectCache<Token>()) << "parked under its run-time type";
    std::unique_ptr<Token> again = pools->GetObject<Token>();
    EXPECT_EQ(again.get(), whole);
    EXPECT_EQ(again->id, 3);
    EXPECT_EQ(again->count, 7);
    EXPECT_EQ(again->name, "named");
    // One parked and never taken is deleted whole with the pool.
    std::unique_ptr<Counted> second = std::make_unique<Token>();
    pools->PushObject(std::move(second));
    pools->ClearObject<Token>();
    EXPECT_FALSE(pools->CheckObjectCache<Token>());
}

}  // namespace
