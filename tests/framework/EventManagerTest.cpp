// The event bus's contract.

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::EventSignatureMismatch;

namespace {

// Checks who gets called, in what order and with what, by having listeners append a labelled line
// to one vector that the fixture owns. Each test subscribes to a bus made fresh in SetUp, raises
// events and compares the vector. A name takes its signature from its first subscription, and
// later calls under that name have to match it.
struct Listener : engine::Behaviour {
    std::vector<std::string>* calls = nullptr;
    std::string label;
    void OnScore(int32_t score) { calls->push_back(label + ":" + std::to_string(score)); }
    void OnPing() { calls->push_back(label + ":ping"); }
};

struct EventManagerTest : testing::Test {
    // Declared before the harness and so destroyed after it: the listeners point here and must not
    // outlive the vector.
    std::vector<std::string> calls;
    engine::testing::Harness h;
    EventManager* bus = nullptr;

    void SetUp() override {
        bus = engine::GameObject::Create("root")->AddComponent<EventManager>();
        // Needed besides creating the component, as Init is what publishes the static Instance.
        bus->Init();
    }
    // The listener belongs to its new game object, so tests don't delete it. Both fields are set
    // before it is subscribed, because its methods write through `calls` unchecked.
    Listener* MakeListener(const std::string& label) {
        auto* l = engine::GameObject::Create(label)->AddComponent<Listener>();
        l->calls = &calls;
        l->label = label;
        return l;
    }
};

TEST_F(EventManagerTest, InitPublishesTheInstance) {
    EXPECT_EQ(EventManager::Instance.Get(), bus);
}

TEST_F(EventManagerTest, DeliversInOrderOfSubscriptionAndTwiceWhenAddedTwice) {
    Listener* a = MakeListener("a");
    Listener* b = MakeListener("b");
    bus->AddListener("OnScore", engine::Bind(a, &Listener::OnScore));
    bus->AddListener("OnScore", engine::Bind(b, &Listener::OnScore));
    bus->AddListener("OnScore", engine::Bind(a, &Listener::OnScore));
    bus->EventTrigger<int32_t>("OnScore", 7);
    EXPECT_THAT(calls, testing::ElementsAre("a:7", "b:7", "a:7"));
    calls.clear();
    // An equal target and method are enough for a match. Only the last matching entry goes: a, b,
    // a becomes a, b; removing the first would give b, a.
    bus->RemoveListener("OnScore", engine::Bind(a, &Listener::OnScore));  // a fresh delegate
    bus->EventTrigger<int32_t>("OnScore", 8);
    EXPECT_THAT(calls, testing::ElementsAre("a:8", "b:8"));
}

TEST_F(EventManagerTest, UnknownNamesAreSilent) {
    bus->EventTrigger<int32_t>("Nobody", 1);
    bus->RemoveListener<>("Nobody", engine::Delegate<void()>([] {}));
    bus->RemoveAllListener<float>("Nobody");
    // The three calls must neither throw nor leave a line in the log.
    EXPECT_TRUE(h.log().Records().empty());
}

TEST_F(EventManagerTest, ASignatureMismatchThrowsAndChangesNothing) {
    Listener* a = MakeListener("a");
    bus->AddListener("OnScore", engine::Bind(a, &Listener::OnScore));
    EXPECT_THROW(bus->AddListener("OnScore", engine::Bind(a, &Listener::OnPing)),
                 EventSignatureMismatch);
    EXPECT_THROW(bus->EventTrigger("OnScore"), EventSignatureMismatch);
    EXPECT_THROW(bus->EventTrigger<float>("OnScore", 1.0f), EventSignatureMismatch);
    EXPECT_THROW(bus->RemoveAllListener<>("OnScore"), EventSignatureMismatch);
    bus->EventTrigger<int32_t>("OnScore", 1);
    EXPECT_THAT(calls, testing::ElementsAre("a:1"));
}

TEST_F(EventManagerTest, ANameStaysBoundAfterItsLastListenerGoesUntilClear) {
    Listener* a = MakeListener("a");
    bus->AddListener("OnScore", engine::Bind(a, &Listener::OnScore));
    bus->RemoveListener("OnScore", engine::Bind(a, &Listener::OnScore));
    EXPECT_THROW(bus->AddListener("OnScore", engine::Bind(a, &Listener::OnPing)),
                 EventSignatureMismatch);
    bus->ClearEventListener();
    bus->AddListener("OnScore", engine::Bind(a, &Listener::OnPing));
    bus->EventTrigger("OnScore");
    EXPECT_THAT(calls, testing::ElementsAre("a:ping"));
}

TEST_F(EventManagerTest, ListenersChangingTheListDuringATriggerTakeEffectNextTime) {
    Listener* b = MakeListener("b");
    engine::Delegate<void()> self;
    // Captures `self` by reference to be able to remove itself, so the variable has to live as
    // long as the triggers do.
    self = [&] {
        calls.push_back("self");
        bus->RemoveListener("Ping", self);
        bus->AddListener("Ping", engine::Bind(b, &Listener::OnPing));
    };
    bus->AddListener("Ping", self);
    bus->AddListener("Ping", engine::Delegate<void()>([&] { calls.push_back("after"); }));
    // The running trigger works on the list as it was at its start: removing "self" doesn't make
    // it skip "after", and the new listener b waits for the next trigger.
    bus->EventTrigger("Ping");
    EXPECT_THAT(calls, testing::ElementsAre("self", "after"));
    calls.clear();
    bus->EventTrigger("Ping");
    EXPECT_THAT(calls, testing::ElementsAre("after", "b:ping"));
}

TEST_F(EventManagerTest, AFailingListenerStopsThatTriggerAndReachesTheRaiser) {
    bus->AddListener("Ping", engine::Delegate<void()>([&] { calls.push_back("first"); }));
    bus->AddListener("Ping",
                     engine::Delegate<void()>([] { throw std::runtime_error("listener failed"); }));
    bus->AddListener("Ping", engine::Delegate<void()>([&] { calls.push_back("never"); }));
    EXPECT_THROW(bus->EventTrigger("Ping"), std::runtime_error);
    EXPECT_THAT(calls, testing::ElementsAre("first"));
}

TEST_F(EventManagerTest, FourPayloadsArriveInOrder) {
    std::string got;
    bus->AddListener("Four", engine::Delegate<void(int, float, std::string, bool)>(
                                 [&](int a, float b, std::string c, bool d) {
                                     got = std::to_string(a) + "/" +
                                           std::to_string(b).substr(0, 3) + "/" + c + "/" +
                                           (d ? "t" : "f");
                                 }));
    bus->EventTrigger<int, float, std::string, bool>("Four", 1, 2.5f, "x", true);
    EXPECT_EQ(got, "1/2.5/x/t");
}

TEST_F(EventManagerTest, ADestroyedListenerIsNotCalled) {
    Listener* a = MakeListener("a");
    bus->AddListener("OnScore", engine::Bind(a, &Listener::OnScore));
    // Destroyed at once and without unsubscribing, so the bus itself has to notice that the target
    // is gone.
    engine::DestroyImmediate(a->gameObject());
    bus->EventTrigger<int32_t>("OnScore", 3);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
