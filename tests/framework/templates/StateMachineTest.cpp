// The state machine: one pooled state object per type, hooks registered only while current.
#include "Frame/01_Base/04_FSM/StateMachine.h"
#include "Frame/02_Manager/01_Mono/MonoManager.h"
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

using namespace VeskStudio::Frame;
using namespace VeskStudio::Frame::_01_Base;
using namespace VeskStudio::Frame::_02_Manager;

namespace {

// Global because the machine obtains the state objects itself, leaving a test no chance to hand
// them a recorder. SetUp empties it, as it would otherwise carry over between tests.
std::vector<std::string> g_calls;

// The character makes each instantiation a distinct type and labels its entries, such as "A
// enter".
template <char Name>
struct Recorded : StateBase {
    void Init(IStateMachineOwner* owner, int32_t type, StateMachine* machine) override {
        StateBase::Init(owner, type, machine);
        g_calls.push_back(std::string(1, Name) + " init");
    }
    void Enter() override { g_calls.push_back(std::string(1, Name) + " enter"); }
    void Exit() override { g_calls.push_back(std::string(1, Name) + " exit"); }
    void Update() override { g_calls.push_back(std::string(1, Name) + " update"); }
    void LateUpdate() override { g_calls.push_back(std::string(1, Name) + " late"); }
};
using StateA = Recorded<'A'>;
using StateB = Recorded<'B'>;
constexpr int32_t kA = 1, kB = 2;

struct StateMachineTest : testing::Test {
    engine::testing::Harness h;
    StateMachine machine;

    // Both managers are initialised before a test touches the machine. Hooks() dereferences
    // MonoManager::Instance, and released states go to the pool.
    void SetUp() override {
        g_calls.clear();
        auto* root = engine::GameObject::Create("Root");
        root->AddComponent<MonoManager>()->Init();
        root->AddComponent<PoolManager>()->Init();
    }
    // Sums the listeners of all three events, so a hook left behind in any of them shows. The
    // tests expect 3 with a current state and 0 after Stop.
    size_t Hooks() const {
        auto& hub = *MonoManager::Instance;
        return hub.updateEvent.Size() + hub.lateUpdateEvent.Size() + hub.fixedUpdateEvent.Size();
    }
};

TEST_F(StateMachineTest, TheCurrentTypeAgainChangesNothingUnlessAskedToReenter) {
    ASSERT_TRUE(machine.ChangeState<StateA>(kA));
    g_calls.clear();
    EXPECT_FALSE(machine.ChangeState<StateA>(kA));
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(machine.ChangeState<StateA>(kA, true));
    // Re-entering runs Exit then Enter on the same state, without another Init.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A exit", "A enter"}));
    // Still three: the exit removed the old hooks before the entry added new ones, so nothing is
    // called twice per frame.
    EXPECT_EQ(Hooks(), 3u);
}

TEST_F(StateMachineTest, GoingBackToAStateReusesItsObjectAndOnlyTheCurrentOneRuns) {
    machine.ChangeState<StateA>(kA);
    StateBase* a = machine.currStateObj;
    machine.ChangeState<StateB>(kB);
    machine.ChangeState<StateA>(kA);
    EXPECT_EQ(machine.currStateObj, a);
    EXPECT_EQ(machine.stateDic.size(), 2u);
    // A was entered twice but initialised once, since its object stayed in stateDic while B was
    // current.
    EXPECT_EQ(std::count(g_calls.begin(), g_calls.end(), "A init"), 1);
    g_calls.clear();
    h.RunFrames(1);
    // B is still stored in stateDic but gets no calls, because being stored is not being hooked.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"A update", "A late"}));
}

TEST_F(StateMachineTest, StopReleasesEveryStateToThePoolAndTheNextUseInitialisesAgain) {
    machine.ChangeState<StateA>(kA);
    StateBase* a = machine.currStateObj;
    // Moving on to B leaves A stored but not current, so Stop has to release more than the state
    // it leaves.
    machine.ChangeState<StateB>(kB);
    machine.Stop();
    EXPECT_EQ(machine.CurrStatType, -1);
    EXPECT_EQ(machine.currStateObj, nullptr);
    EXPECT_TRUE(machine.stateDic.empty());
    EXPECT_EQ(Hooks(), 0u);
    g_calls.clear();
    h.RunFrames(1);
    EXPECT_TRUE(g_calls.empty());
    machine.ChangeState<StateA>(kA);
    EXPECT_EQ(machine.currStateObj, a) << "taken back from the pool";
    // Unlike a state still held in stateDic, one taken back from the pool goes through Init again,
    // even though it is the same object.
    EXPECT_EQ(g_calls.front(), "A init");
    machine.Stop();
    machine.Stop();  // idle: nothing to leave, nothing stored
    EXPECT_EQ(machine.CurrStatType, -1);
}

}  // namespace
