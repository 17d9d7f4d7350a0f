// Scene loading events, the per-frame hub, singletons, resources and the game root.

#include "Frame/01_Base/01_SingleTon/Singleton.h"
#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/01_Mono/MonoManager.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/03_Res/ResManager.h"
#include "Frame/02_Manager/05_Scene/LoadSceneManager.h"
#include "Frame/GameRoot/GameRoot.h"
#include "Tools/03_Extension/VeskExtention.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using engine::GameObject;
using namespace VeskStudio::Frame;
using namespace VeskStudio::Frame::_02_Manager;
using _01_Base::GameConst;

namespace {

/// A root object with the managers these tests need, initialised like the boot does.
struct SpineTest : testing::Test {
    // Shared log: the scene builder, the event listeners and the load callbacks all append here,
    // so one vector shows their order relative to each other.
    std::vector<std::string> events;
    engine::testing::Harness h;
    GameObject* root = nullptr;

    void SetUp() override {
        h.engine().scenes().Register("03Menu", [this](engine::Scene&) {
            GameObject::Create("menuObject");
            events.push_back("menu built");
        });
        root = GameObject::Create("Root");
        root->AddComponent<EventManager>()->Init();
        root->AddComponent<LoadSceneManager>()->Init();
        root->AddComponent<MonoManager>()->Init();
        root->AddComponent<ResManager>()->Init();
        root->KeepAcrossScenes();
        EventManager::Instance->AddListener(
            GameConst::LoadingSceneProgress, engine::Delegate<void(float)>([this](float p) {
                events.push_back("progress " + std::to_string(p).substr(0, 3));
            }));
        EventManager::Instance->AddListener(
            GameConst::LoadSceneSucceed,
            engine::Delegate<void()>([this] { events.push_back("succeed"); }));
    }
};

TEST_F(SpineTest, AsyncLoadRaisesProgressThenSucceedThenCallsBackWithTheSceneBuilt) {
    LoadSceneManager::Instance->LoadSceneAsync("03Menu", [this] {
        events.push_back(h.Find("menuObject") ? "callback, scene built" : "callback, no scene");
    });
    h.RunFrames(8);
    ASSERT_GE(events.size(), 4u);
    EXPECT_EQ(events.front(), "progress 0.0");
    EXPECT_THAT(std::vector<std::string>(events.end() - 3, events.end()),
                testing::ElementsAre("menu built", "succeed", "callback, scene built"));
    for (size_t i = 0; i + 3 < events.size(); ++i)
        EXPECT_EQ(events[i].rfind("progress", 0), 0u) << events[i];
}

TEST_F(SpineTest, SyncLoadCallsBackBeforeTheSceneExistsAndRaisesNothing) {
    LoadSceneManager::Instance->LoadScene("03Menu", [this] {
        events.push_back(h.Find("menuObject") ? "callback, scene built" : "callback, no scene");
    });
    h.RunFrames(1);
    // ElementsAre matches the whole vector, so a progress or succeed event would fail here as
    // well, though both listeners are attached.
    EXPECT_THAT(events, testing::ElementsAre("callback, no scene", "menu built"));
}

TEST_F(SpineTest, AnUnknownSceneIsReportedAndTheCallbackNeverRuns) {
    bool called = false;
    LoadSceneManager::Instance->LoadSceneAsync("99Nowhere", [&] { called = true; });
    LoadSceneManager::Instance->LoadScene("99Nowhere", [&] { called = true; });
    h.RunFrames(5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(h.log().Contains("scene '99Nowhere' cannot be loaded"));
}

struct Ticker {
    int updates = 0, lates = 0, fixed = 0;
    void Update() { ++updates; }
    void Late() { ++lates; }
    void Fixed() { ++fixed; }
};

TEST_F(SpineTest, TheHubCallsItsListsEveryFrameAndEachStep) {
    Ticker t;
    using VeskStudio::Tools::VeskExtention;
    VeskExtention::AddUpdate(&t, engine::Bind(&t, &Ticker::Update));
    // The list keeps duplicates, so 30 frames give 2 x 30 = 60 updates against 30 late updates.
    VeskExtention::AddUpdate(&t, engine::Bind(&t, &Ticker::Update));
    VeskExtention::AddLateUpdate(&t, engine::Bind(&t, &Ticker::Late));
    VeskExtention::AddFixedUpdate(&t, engine::Bind(&t, &Ticker::Fixed));
    h.RunFor(0.5f);  // 30 frames, 25 physics steps
    EXPECT_EQ(t.updates, 60);
    EXPECT_EQ(t.lates, 30);
    EXPECT_EQ(t.fixed, 25);
    // The delegate is built anew here, so removal has to match by target and method, not by the
    // identity of the delegate object. One of the two entries goes and the next frame adds one
    // call: 60 + 1 = 61.
    VeskExtention::RemoveUpdate(&t, engine::Bind(&t, &Ticker::Update));
    h.RunFrames(1);
    EXPECT_EQ(t.updates, 61) << "one removal of a twice-added callback leaves one call";
    // One update entry and the fixed entry are still registered here, so both Empty checks depend
    // on this call.
    MonoManager::Instance->RemoveAllUpdateListener();
    EXPECT_TRUE(MonoManager::Instance->updateEvent.Empty());
    EXPECT_TRUE(MonoManager::Instance->fixedUpdateEvent.Empty());
}

struct Counted {
    static inline int made = 0;
    Counted() { ++made; }
};

TEST(SingletonTest, ThePlainSingletonIsMadeOnce) {
    struct Holder : _01_Base::Singleton<Counted> {};
    Counted& a = Holder::Instance();
    Counted& b = Holder::Instance();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(Counted::made, 1);
}

struct SceneSingleton : _01_Base::SingletonMono<SceneSingleton> {};

TEST_F(SpineTest, ASceneSingletonIsRepublishedWhenItsSceneReloads) {
    // Two behaviours compete for one slot: "manager" is created first and keeps it, "late" must
    // not replace it.
    h.engine().scenes().Register("02Game", [](engine::Scene&) {
        GameObject::Create("manager")->AddComponent<SceneSingleton>();
        GameObject::Create("late")->AddComponent<SceneSingleton>();
    });
    h.LoadScene("02Game");
    SceneSingleton* first = SceneSingleton::Instance.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name, "manager") << "a later one does not take the slot";
    h.LoadScene("03Menu");
    EXPECT_FALSE(SceneSingleton::Instance) << "a destroyed behaviour counts as absent";
    h.LoadScene("02Game");
    EXPECT_TRUE(SceneSingleton::Instance);
}

struct Texture {
    int id;
};

TEST_F(SpineTest, ResourcesLoadByPathAndTypeAtOnceAndAsynchronously) {
    Texture bark{1};
    engine::Resources::Register<Texture>("Textures/bark", &bark);
    EXPECT_EQ(ResManager::Instance->Load<Texture>("Textures/bark"), &bark);
    EXPECT_EQ(ResManager::Instance->Load<int>("Textures/bark"), nullptr);
    EXPECT_EQ(ResManager::Instance->LoadAll<Texture>("Textures").size(), 1u);
    std::vector<Texture*> got;
    ResManager::Instance->LoadAsync<Texture>("Textures/bark",
                                             [&](Texture* t) { got.push_back(t); });
    ResManager::Instance->LoadAsync<Texture>("Textures/none",
                                             [&](Texture* t) { got.push_back(t); });
    bool unloaded = false;
    ResManager::Instance->UnloadUnusedAssets([&] { unloaded = true; });
    EXPECT_TRUE(got.empty());
    h.RunFrames(2);
    EXPECT_EQ(got, (std::vector<Texture*>{&bark, nullptr}));
    EXPECT_TRUE(unloaded);
    engine::Resources::Remove("Textures/bark");
}

struct CountingManager : ManagerBase<CountingManager> {
    static inline int inits = 0;
    void Init() override {
        ManagerBase<CountingManager>::Init();
        ++inits;
    }
};

TEST_F(SpineTest, ASecondGameRootDestroysItsOwnObjectAndInitialisesNothing) {
    engine::Prefab rootPrefab{
        "Boot", [](GameObject& go) {
            go.AddComponent<GameRoot>();  // no main scene: the boot stays where it is
            go.AddComponent<CountingManager>();
        }};
    CountingManager::inits = 0;
    engine::Ref<GameObject> first(engine::Instantiate(rootPrefab));
    EXPECT_EQ(CountingManager::inits, 1);
    EXPECT_EQ(GameRoot::Instance->gameObject(), first.Get());
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    engine::Ref<GameObject> second(engine::Instantiate(rootPrefab));
    h.RunFrames(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(first);
    EXPECT_EQ(CountingManager::inits, 1);
}

}  // namespace
