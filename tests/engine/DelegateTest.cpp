// Delegates with identity and multicast lists.

#include "engine/core/Delegate.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

struct Counter : engine::Behaviour {
    int hits = 0;
    int total = 0;
    void Hit() { ++hits; }
    void Add(int n) { total += n; }
};

// A receiver without an engine base. The tests keep it on the stack, where it outlives the calls
// made through its delegates.
struct Plain {
    int hits = 0;
    void Hit() { ++hits; }
};

TEST(DelegateTest, SeparatelyBuiltDelegatesOfOneReceiverAndMemberAreEqual) {
    engine::testing::Harness h;
    auto* a = engine::GameObject::Create("a")->AddComponent<Counter>();
    auto* b = engine::GameObject::Create("b")->AddComponent<Counter>();
    // Equality rests on the receiver and the member together: the same member on another object
    // makes a different delegate.
    EXPECT_EQ(engine::Bind(a, &Counter::Hit), engine::Bind(a, &Counter::Hit));
    EXPECT_FALSE(engine::Bind(a, &Counter::Hit) == engine::Bind(b, &Counter::Hit));
    Plain p;
    EXPECT_EQ(engine::Bind(&p, &Plain::Hit), engine::Bind(&p, &Plain::Hit));
}

TEST(DelegateTest, AFreshDelegateRemovesTheEarlierSubscription) {
    engine::testing::Harness h;
    auto* c = engine::GameObject::Create("a")->AddComponent<Counter>();
    engine::MulticastList<int> list;
    list.Add(engine::Bind(c, &Counter::Add));
    EXPECT_TRUE(list.Remove(engine::Bind(c, &Counter::Add)));
    EXPECT_TRUE(list.Empty());
    // Invoking an empty list is allowed and does nothing.
    list.Invoke(5);
    EXPECT_EQ(c->total, 0);
}

TEST(DelegateTest, AddedTwiceRunsTwiceAndOneRemovalLeavesOne) {
    Plain p;
    engine::MulticastList<> list;
    list.Add(engine::Bind(&p, &Plain::Hit));
    list.Add(engine::Bind(&p, &Plain::Hit));
    list.Invoke();
    EXPECT_EQ(p.hits, 2);
    list.Remove(engine::Bind(&p, &Plain::Hit));
    list.Invoke();
    EXPECT_EQ(p.hits, 3);
}

TEST(DelegateTest, RemovalTakesTheLastEqualEntryAndAbsentOnesChangeNothing) {
    std::vector<std::string> calls;
    Plain p;
    engine::MulticastList<> list;
    // Held in a variable so that the entries added and the delegate passed to Remove are all
    // copies of one lambda.
    engine::Delegate<void()> first = [&] { calls.push_back("first"); };
    list.Add(first);
    list.Add(engine::Bind(&p, &Plain::Hit));
    list.Add(first);
    list.Add([&] { calls.push_back("last"); });
    EXPECT_FALSE(list.Remove(engine::Delegate<void()>([] {})));  // a lambda equals only its copies
    // The failed removal left all four entries: first, Hit, first and last.
    EXPECT_EQ(list.Size(), 4u);
    // Takes out one of the two equal entries and not both, so Invoke then records "first" once,
    // calls Hit once and records "last" once.
    list.Remove(first);
    list.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
    EXPECT_EQ(p.hits, 1);
}

TEST(DelegateTest, ADestroyedReceiverIsNeverCalled) {
    engine::testing::Harness h;
    auto* c = engine::GameObject::Create("a")->AddComponent<Counter>();
    engine::Delegate<void()> d = engine::Bind(c, &Counter::Hit);
    // The receiver is destroyed at once, without waiting for a frame, while d still refers to it.
    // From here on d must report that it can't be called, and calling it must do nothing.
    engine::DestroyImmediate(c->gameObject());
    EXPECT_FALSE(d.IsCallable());
    d();  // must not touch freed memory (ASan watches)
}

TEST(DelegateTest, InvokeWorksOnASnapshot) {
    engine::MulticastList<> list;
    int added = 0;
    // Changes the list from inside its own Invoke. Looping over the live list could run the new
    // entry in the same pass or break when the storage grows.
    engine::Delegate<void()> adder = [&] { list.Add([&] { ++added; }); };
    list.Add(adder);
    list.Invoke();
    EXPECT_EQ(added, 0) << "an entry added during Invoke runs from the next Invoke";
    // With the adder gone, only the entry it added is left, so the next Invoke raises added from 0
    // to exactly 1.
    list.Remove(adder);
    list.Invoke();
    EXPECT_EQ(added, 1);
}

}  // namespace
