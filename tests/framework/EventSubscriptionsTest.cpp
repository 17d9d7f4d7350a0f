// One list of bus subscriptions, removed all at once.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/testing/Harness.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::EventSignatureMismatch;
using VeskStudio::Frame::_02_Manager::EventSubscriptions;

namespace {

// Tests a list that subscribes on the bus and remembers what it subscribed, so that one call can
// undo it all. Each listener keeps its own record of calls, which shows whose subscription was
// removed and whose was left. SetUp makes the bus and one listener, and Trigger raises both events
// so that a leftover subscription would show up.
struct Listener : engine::Behaviour {
    std::vector<std::string> calls;
    void OnScore(int32_t score) { calls.push_back("score:" + std::to_string(score)); }
    void OnPing() { calls.push_back("ping"); }
};

struct EventSubscriptionsTest : testing::Test {
    engine::testing::Harness h;
    EventManager* bus = nullptr;
    Listener* listener = nullptr;

    void SetUp() override {
        bus = engine::GameObject::Create("root")->AddComponent<EventManager>();
        bus->Init();
        listener = engine::GameObject::Create("listener")->AddComponent<Listener>();
    }
    // Raises one event with a payload and one without, covering both signatures the list has to
    // hold side by side.
    void Trigger() {
        bus->EventTrigger<int32_t>("OnScore", 1);
        bus->EventTrigger<>("OnPing");
    }
};

TEST_F(EventSubscriptionsTest, RemoveAllTakesOffEverySubscriptionAndNothingElse) {
    Listener* other = engine::GameObject::Create("other")->AddComponent<Listener>();
    // Goes straight to the bus and not through `subs`, on the same event name, so RemoveAll must
    // leave it alone.
    bus->AddListener("OnScore", engine::Bind(other, &Listener::OnScore));
    EventSubscriptions subs;
    subs.Add(*bus, "OnScore", engine::Bind(listener, &Listener::OnScore));
    subs.Add(*bus, "OnPing", engine::Bind(listener, &Listener::OnPing));
    EXPECT_FALSE(subs.Empty());
    Trigger();
    EXPECT_THAT(listener->calls, testing::ElementsAre("score:1", "ping"));

    subs.RemoveAll();
    EXPECT_TRUE(subs.Empty());
    listener->calls.clear();
    Trigger();
    EXPECT_TRUE(listener->calls.empty());
    // This record was not cleared, so it holds one entry from each Trigger, before and after the
    // removal.
    EXPECT_THAT(other->calls, testing::ElementsAre("score:1", "score:1"));
    subs.RemoveAll();  // twice is harmless
}

TEST_F(EventSubscriptionsTest, ASubscriptionTheBusRefusesIsNotRemembered) {
    bus->AddListener("OnScore", engine::Bind(listener, &Listener::OnScore));
    EventSubscriptions subs;
    // The name is already bound to int32_t, so the bus throws. The list must still be empty then,
    // or RemoveAll would later take off a subscription that was not made.
    EXPECT_THROW(subs.Add(*bus, "OnScore", engine::Bind(listener, &Listener::OnPing)),
                 EventSignatureMismatch);
    EXPECT_TRUE(subs.Empty());
}

TEST_F(EventSubscriptionsTest, RemovingAfterTheBusIsGoneDoesNothing) {
    EventSubscriptions subs;
    subs.Add(*bus, "OnPing", engine::Bind(listener, &Listener::OnPing));
    // From here `bus` dangles and the test doesn't touch it; the list has to find out for itself
    // that its bus is gone.
    engine::DestroyImmediate(bus->gameObject());
    subs.RemoveAll();
    EXPECT_TRUE(subs.Empty());
}

}  // namespace
