// Contact events: Enter once, Stay every step, Exit; what a contact carries; and what a
// hook may do to the objects it is told about.

#include "PhysicsFixture.h"

#include <gtest/gtest.h>

namespace physics_test {
namespace {

// Makes beads and boxes touch, part, sleep and vanish, and compares what their contact hooks heard
// with the expected sequence of phases. A ContactLog, or a small Behaviour written for one test,
// sits on one or both sides of a pair and records its calls; the test runs frames, then reads the
// record, through Phases where only the order matters. Because each frame is one step, frame
// numbers in a log can be checked for gaps. Listeners are added before the frames that matter,
// since they record only what happens afterwards.
std::vector<ContactPhase> Phases(const ContactLog& log) {
    std::vector<ContactPhase> out;
    for (const auto& e : log.entries) out.push_back(e.phase);
    return out;
}

TEST(PhysicsContact, EnterOnceThenStayEveryStepThenExit) {
    Harness h(OneStepPerFrame());
    Physics::SetGravity({0, -30, 0});
    GameObject* floor = MakeBox("floor", {0, -1, 0}, {10, 2, 4});
    auto* floorLog = floor->AddComponent<ContactLog>();
    // The floor's top is at y = 0 and the bead's radius is 0.35, so it first falls through a gap
    // of 0.25 and the log stays empty until it lands.
    GameObject* bead = MakeBead({0, 0.6f, 0});
    auto* log = bead->AddComponent<ContactLog>();
    h.RunFrames(60);
    ASSERT_FALSE(log->entries.empty());
    const uint64_t first = log->entries.front().frame;
    EXPECT_EQ(log->entries.front().phase, ContactPhase::Enter);
    for (size_t i = 1; i < log->entries.size(); ++i) {
        EXPECT_EQ(log->entries[i].phase, ContactPhase::Stay) << "entry " << i;
        // If Enter came on frame 40, entry 5 must carry frame 45; a skipped or doubled delivery
        // breaks the sum.
        EXPECT_EQ(log->entries[i].frame, first + i) << "a step without Stay";
        EXPECT_EQ(log->entries[i].other, "floor");
    }

    // Lifted away by game code: the next step ends the pair.
    bead->transform()->SetPosition({0, 5, 0});
    const size_t before = log->entries.size();
    h.RunFrames(1);
    ASSERT_EQ(log->entries.size(), before + 1);
    EXPECT_EQ(log->entries.back().phase, ContactPhase::Exit);
    h.RunFrames(3);
    EXPECT_EQ(log->entries.size(), before + 1);
    // The static floor heard the same story.
    EXPECT_EQ(Phases(*floorLog), Phases(*log));
}

// Classes learn which contact hooks they leave empty; only a class with none of its own is
// left out of the deliveries, so one that overrides a single hook keeps hearing it.
struct StayCounter : Behaviour {
    int stays = 0;

  protected:
    void OnContactStay(const Contact&) override { ++stays; }
};
// Hears nothing itself; it sits on the bead to show that leaving it out does not cost the other
// two behaviours their calls.
struct NoContactHooks : Behaviour {};

TEST(PhysicsContact, OnlyBehavioursWithoutAnyContactHookAreLeftOut) {
    Harness h(OneStepPerFrame());
    Physics::SetGravity({0, -30, 0});
    MakeBox("floor", {0, -1, 0}, {10, 2, 4});
    GameObject* bead = MakeBead({0, 0.6f, 0});
    bead->AddComponent<NoContactHooks>();
    auto* stays = bead->AddComponent<StayCounter>();
    auto* log = bead->AddComponent<ContactLog>();
    // Two landings, each lifted off again: every base hook has run once before the second.
    for (int landing = 0; landing < 2; ++landing) {
        const int staysBefore = stays->stays;
        const size_t entriesBefore = log->entries.size();
        bead->transform()->SetPosition({0, 0.6f, 0});
        h.RunFrames(20);
        bead->transform()->SetPosition({0, 5, 0});
        h.RunFrames(2);
        EXPECT_GT(stays->stays, staysBefore) << "landing " << landing;
        ASSERT_GT(log->entries.size(), entriesBefore + 2) << "landing " << landing;
        EXPECT_EQ(log->entries[entriesBefore].phase, ContactPhase::Enter);
        EXPECT_EQ(log->entries.back().phase, ContactPhase::Exit);
        EXPECT_EQ(static_cast<size_t>(stays->stays - staysBefore),
                  log->entries.size() - entriesBefore - 2)
            << "the Stay-only behaviour heard every Stay the log did";
    }
}

// A behaviour may say a Stay would find it between its checks; when every listener of the
// collider says so, none hears that Stay. One that wants it is told as before, and so is
// every other listener of that collider.
struct EveryOtherStay : Behaviour {
    int stays = 0;
    bool onlyEvenFrames = true;

  protected:
    bool WantsContactStay(bool settling) const override {
        return settling || Time::frameCount() % 2 == 0;
    }
    void OnContactStay(const Contact& c) override {
        ++stays;
        onlyEvenFrames = onlyEvenFrames && (c.settling || Time::frameCount() % 2 == 0);
    }
};
struct NeverAStay : Behaviour {
    int stays = 0;

  protected:
    bool WantsContactStay(bool) const override { return false; }
    void OnContactStay(const Contact&) override { ++stays; }
};

TEST(PhysicsContact, StaysNoListenerWantsAreNotDelivered) {
    Harness h(OneStepPerFrame());
    Physics::SetGravity({0, -30, 0});
    MakeBox("floor", {0, -1, 0}, {10, 2, 4});
    GameObject* alone = MakeBead({-3, 0.6f, 0});
    auto* never = alone->AddComponent<NeverAStay>();
    auto* enters = alone->AddComponent<ContactLog>();
    GameObject* shared = MakeBead({3, 0.6f, 0});
    auto* everyOther = shared->AddComponent<EveryOtherStay>();
    auto* deaf = shared->AddComponent<NeverAStay>();
    h.RunFrames(40);
    // A ContactLog wants every Stay: the bead with it hears them all, its neighbour too.
    EXPECT_GT(never->stays, 30);
    ASSERT_FALSE(enters->entries.empty());
    EXPECT_EQ(static_cast<size_t>(never->stays), enters->entries.size() - 1);

    EXPECT_GT(everyOther->stays, 10);
    EXPECT_LT(everyOther->stays, 25);
    EXPECT_TRUE(everyOther->onlyEvenFrames) << "the declined ones were not delivered";
    EXPECT_EQ(deaf->stays, everyOther->stays) << "one listener's want tells every listener";

    enters->SetEnabled(false);
    const int before = never->stays;
    h.RunFrames(10);
    EXPECT_EQ(never->stays, before) << "no listener left that wants a Stay";
}

TEST(PhysicsContact, CarriesTheOtherSideNormalsAndVelocity) {
    Harness h(OneStepPerFrame());
    Physics::SetGravity({0, -30, 0});
    GameObject* floor = MakeBox("floor", {0, -1, 0}, {10, 2, 4});
    GameObject* bead = MakeBead({0, 0.5f, 0}, {.velocity = {0, -5, 0}});

    struct Capture : Behaviour {
        std::vector<Contact> enters;
        void OnContactEnter(const Contact& c) override { enters.push_back(c); }
    };
    auto* onBead = bead->AddComponent<Capture>();
    auto* onFloor = floor->AddComponent<Capture>();
    h.RunFrames(5);
    ASSERT_EQ(onBead->enters.size(), 1u);
    ASSERT_EQ(onFloor->enters.size(), 1u);
    const Contact& b = onBead->enters[0];
    const Contact& f = onFloor->enters[0];
    // Each side is told about the other: the bead's contact names the floor, whose rigidbody is
    // null because it is static, and the floor's contact carries the bead's rigidbody.
    EXPECT_EQ(b.gameObject.Get(), floor);
    EXPECT_EQ(b.collider.Get(), floor->GetComponent<Collider>());
    EXPECT_EQ(b.rigidbody.Get(), nullptr);
    EXPECT_EQ(f.rigidbody.Get(), bead->GetComponent<Rigidbody>());
    ASSERT_GE(b.points().size(), 1u);
    EXPECT_NEAR(b.points()[0].normal.y, 1.0f, 1e-3f);  // from the floor towards the bead
    EXPECT_NEAR(f.points()[0].normal.y, -1.0f, 1e-3f);
    EXPECT_NEAR(b.points()[0].point.y, 0.0f, 0.05f);
    EXPECT_LE(b.points()[0].separation, 0.0f);
    // Exact equality: the two sides get the same velocity with its sign turned.
    EXPECT_EQ(b.relativeVelocity, -f.relativeVelocity);
}

TEST(PhysicsContact, ABodyCreatedOverlappingEntersOnTheNextStep) {
    Harness h(OneStepPerFrame());
    MakeBox("block", {0, 0, 0}, {2, 2, 2});
    h.RunFrames(3);
    // The block's top is at y = 1, so the bead's centre starts inside it; with gravity off, the
    // overlap alone has to produce the contact.
    GameObject* bead = MakeBead({0, 0.5f, 0});
    bead->GetComponent<Rigidbody>()->SetUseGravity(false);
    auto* log = bead->AddComponent<ContactLog>();
    const uint64_t created = Time::frameCount();
    h.RunFrames(1);
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].phase, ContactPhase::Enter);
    EXPECT_EQ(log->entries[0].frame, created + 1);
}

TEST(PhysicsContact, StaticAndKinematicBodiesDoNotTouchEachOther) {
    Harness h(OneStepPerFrame());
    auto* wallLog = MakeBox("wall", {0, 0, 0}, {2, 2, 2})->AddComponent<ContactLog>();
    MakeBox("wall2", {0.5f, 0, 0}, {2, 2, 2});
    MakeBead({0, 0.5f, 0}, {.kinematic = true});
    h.RunFrames(5);
    EXPECT_TRUE(wallLog->entries.empty());
    // All three shapes overlap, so a pair count of zero shows that such pairs are not even kept,
    // beyond raising no events.
    EXPECT_EQ(PhysicsWorld::Current()->contactPairCount(), 0u);
}

// What a bead does when it leaves the board from inside its own Enter hook.
enum class Leave { Deactivate, DisableCollider, DestroyObject, DestroyCollider };

struct LeaveOnEnter : ContactLog {
    Leave how = Leave::Deactivate;

  protected:
    void OnContactEnter(const Contact& c) override {
        // Logged before leaving: destroying the object destroys this behaviour too, so no member
        // may be touched after the switch.
        ContactLog::OnContactEnter(c);
        switch (how) {
            case Leave::Deactivate:
                gameObject()->SetActive(false);
                break;
            case Leave::DisableCollider:
                gameObject()->GetComponent<Collider>()->SetEnabled(false);
                break;
            case Leave::DestroyObject:
                DestroyImmediate(gameObject());
                break;
            case Leave::DestroyCollider:
                DestroyImmediate(gameObject()->GetComponent<Collider>());
                break;
        }
    }
};

struct LeaveCase {
    const char* name;
    Leave how;
    bool leaverFirst;  ///< the leaver has the lower Id, so it hears the pair first
};

class LeaveDuringDispatch : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeaveDuringDispatch, NoFurtherCallbacksForItThatStep) {
    Harness h(OneStepPerFrame());
    const LeaveCase& c = GetParam();
    // Without gravity, only the overlaps set up here bring beads into contact.
    auto makeFloating = [](const char* name, float x) {
        GameObject* go = MakeBead({x, 0, 0});
        go->name = name;
        go->GetComponent<Rigidbody>()->SetUseGravity(false);
        return go;
    };
    // Creation order gives the lower Id, and with it the first callback. The beads are 0.5 apart
    // with radii of 0.35, so they overlap from the start.
    GameObject* first = makeFloating(c.leaverFirst ? "leaver" : "partner", 0.0f);
    GameObject* second = makeFloating(c.leaverFirst ? "partner" : "leaver", 0.5f);
    GameObject* leaverObject = c.leaverFirst ? first : second;
    GameObject* partnerObject = c.leaverFirst ? second : first;
    // A third bead touching the leaver only: its pair sorts after the first pair.
    GameObject* third = makeFloating("third", 1.0f);
    // 0.5 from the leaver and 1.0 from the partner in both layouts: leaver at 0 with the partner
    // at 0.5 puts the third at -0.5, and the swapped order puts it at 1.0. Beads touch below 0.7.
    third->transform()->SetPosition({c.leaverFirst ? -0.5f : 1.0f, 0, 0});

    auto* leaver = leaverObject->AddComponent<LeaveOnEnter>();
    leaver->how = c.how;
    // Turns false once the behaviour is destroyed, so the check below is skipped when the whole
    // object has gone.
    Ref<LeaveOnEnter> leaverRef(leaver);
    auto* partner = partnerObject->AddComponent<ContactLog>();
    auto* thirdLog = third->AddComponent<ContactLog>();

    h.RunFrames(4);
    if (leaverRef) {
        EXPECT_EQ(Phases(*leaverRef), std::vector<ContactPhase>{ContactPhase::Enter});
    }
    // The partner heard the Enter only if it came before the leaver's; then it gets its Exit.
    std::vector<ContactPhase> expected;
    if (!c.leaverFirst) expected = {ContactPhase::Enter, ContactPhase::Exit};
    EXPECT_EQ(Phases(*partner), expected);
    // An empty log passes too; the leaver left during the first pair, so its pair with the third
    // bead must not be delivered.
    for (const auto& e : thirdLog->entries) EXPECT_NE(e.other, "leaver");
}

// First and Second in the names say whether the leaver hears the pair before or after its partner.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveDuringDispatch,
    ::testing::Values(LeaveCase{"DeactivateFirst", Leave::Deactivate, true},
                      LeaveCase{"DeactivateSecond", Leave::Deactivate, false},
                      LeaveCase{"DisableColliderFirst", Leave::DisableCollider, true},
                      LeaveCase{"DisableColliderSecond", Leave::DisableCollider, false},
                      LeaveCase{"DestroyObjectFirst", Leave::DestroyObject, true},
                      LeaveCase{"DestroyObjectSecond", Leave::DestroyObject, false},
                      LeaveCase{"DestroyColliderSecond", Leave::DestroyCollider, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsContact, LeavingBetweenStepsSendsExitToThePartnerAtTheNextStep) {
    Harness h(OneStepPerFrame());
    Physics::SetGravity({0, -30, 0});
    auto* floorLog = MakeBox("floor", {0, -1, 0}, {10, 2, 4})->AddComponent<ContactLog>();
    // Starts 0.01 into the floor, so it touches at once and is well into Stay when it is parked.
    GameObject* bead = MakeBead({0, 0.34f, 0});
    h.RunFrames(5);
    ASSERT_EQ(floorLog->entries.back().phase, ContactPhase::Stay);
    bead->SetActive(false);  // parked by game code, outside any step
    h.RunFrames(1);
    EXPECT_EQ(floorLog->entries.back().phase, ContactPhase::Exit);
    EXPECT_EQ(floorLog->entries.back().other, "bead");
    bead->SetActive(true);
    // Coming back starts a new pair, so Enter is heard and not Stay.
    h.RunFrames(1);
    EXPECT_EQ(floorLog->entries.back().phase, ContactPhase::Enter);
}

TEST(PhysicsContact, ARestingPairHearsOneSettlingStayThenNothingUntilABodyWakes) {
    Harness h(OneStepPerFrame());
    Physics::SetGravity({0, -30, 0});
    MakeBox("floor", {0, -1, 0}, {10, 2, 4});
    GameObject* bead = MakeBead({0, 0.4f, 0});
    struct Settling : Behaviour {
        std::vector<std::pair<uint64_t, bool>> stays;  // (frame, settling)
        int enters = 0, exits = 0;
        void OnContactEnter(const Contact&) override { ++enters; }
        void OnContactStay(const Contact& c) override {
            stays.emplace_back(Time::frameCount(), c.settling);
        }
        void OnContactExit(const Contact&) override { ++exits; }
    };
    auto* heard = bead->AddComponent<Settling>();
    auto* rb = bead->GetComponent<Rigidbody>();
    ASSERT_TRUE(h.RunUntil([&] { return rb->IsSleeping(); }, 10.0f))
        << "the bead never came to rest";
    h.RunFrames(1);
    ASSERT_FALSE(heard->stays.empty());
    EXPECT_TRUE(heard->stays.back().second) << "the step it came to rest says so";
    for (size_t i = 0; i + 1 < heard->stays.size(); ++i) EXPECT_FALSE(heard->stays[i].second);
    // Landing may bounce it off and on again first (it does on aarch64): count from rest.
    const size_t atRest = heard->stays.size();
    const int entersAtRest = heard->enters, exitsAtRest = heard->exits;
    EXPECT_EQ(entersAtRest, exitsAtRest + 1) << "it rests touching the floor";
    h.RunFrames(50);
    EXPECT_EQ(heard->stays.size(), atRest) << "a resting pair hears nothing";
    EXPECT_EQ(heard->exits, exitsAtRest) << "and still touches";

    rb->WakeUp();
    h.RunFrames(3);
    EXPECT_EQ(heard->stays.size(), atRest + 3) << "awake, it hears every step again";
    EXPECT_EQ(heard->enters, entersAtRest);
    EXPECT_EQ(heard->exits, exitsAtRest);
}

}  // namespace
}  // namespace physics_test
