// Transform, components, random numbers and the log.

#include "Recorder.h"

#include "engine/core/Log.h"
#include "engine/core/Mt19937.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Lifecycle.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include <algorithm>
#include <climits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using engine::GameObject;

namespace {

bool Near(glm::vec3 a, glm::vec3 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST(TransformTest, WorldPlacementFollowsTheParentChain) {
    engine::testing::Harness h;
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetLocalPosition({1, 2, 0});
    parent->transform()->SetLocalScale({2, 2, 2});
    parent->transform()->SetLocalEulerAngles({0, 0, 90});
    GameObject* child = GameObject::Create("child", parent->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    // The parent applies scale, then rotation, then translation: (1, 0, 0) doubles to (2, 0, 0),
    // turns 90 degrees about z to (0, 2, 0), then shifts by (1, 2, 0) to (1, 4, 0). Another order
    // would give another point.
    EXPECT_TRUE(Near(child->transform()->position(), {1, 4, 0}));
    EXPECT_TRUE(Near(parent->transform()->InverseTransformPoint({1, 4, 0}), {1, 0, 0}));
    child->transform()->SetPosition({0, 0, 0});
    EXPECT_TRUE(Near(child->transform()->position(), {0, 0, 0}));
    // SetPosition takes a world point and stores the local one that leads to it. The origin less
    // (1, 2, 0) is (-1, -2, 0), turning back by 90 degrees gives (-2, 1, 0), and halving gives
    // (-1, 0.5, 0).
    EXPECT_TRUE(Near(child->transform()->localPosition(), {-1, 0.5f, 0}));
}

TEST(TransformTest, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
    engine::testing::Harness h;
    GameObject* a = GameObject::Create("a");
    a->transform()->SetLocalPosition({5, 0, 0});
    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({1, 1, 0});
    b->transform()->SetParent(a->transform(), true);
    EXPECT_TRUE(Near(b->transform()->position(), {1, 1, 0}));
    // With true the world placement stays, so the local one absorbs the parent's offset: 1 - 5 =
    // -4 in x.
    EXPECT_TRUE(Near(b->transform()->localPosition(), {-4, 1, 0}));
    b->transform()->SetParent(nullptr, false);
    // With false the local (-4, 1, 0) stays as it is, and without a parent it is now the world
    // position too.
    EXPECT_TRUE(Near(b->transform()->position(), {-4, 1, 0}));
    EXPECT_EQ(b->transform()->parent(), nullptr);
}

TEST(TransformTest, ChildrenKeepTheirOrderAndSiblingIndexMovesThem) {
    engine::testing::Harness h;
    GameObject* p = GameObject::Create("p");
    for (const char* n : {"x", "y", "z"}) GameObject::Create(n, p->transform());
    engine::Transform* t = p->transform();
    EXPECT_EQ(t->GetChild(1)->gameObject()->name, "y");
    // Moving z to the front shifts the others back by one, x, y, z becoming z, x, y, so y ends at
    // index 2 and the count stays 3.
    t->GetChild(2)->SetSiblingIndex(0);
    EXPECT_EQ(t->GetChild(0)->gameObject()->name, "z");
    EXPECT_EQ(t->Find("y")->GetSiblingIndex(), 2);
    // An index one past the last child gives null, so a caller has to check the result before
    // using it.
    EXPECT_EQ(t->GetChild(3), nullptr);
    EXPECT_EQ(t->childCount(), 3);
}

TEST(TransformTest, KeptWorldPlacementsFollowEveryMoveAndNewParent) {
    engine::testing::Harness h;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    b->transform()->SetLocalPosition({10, 0, 0});
    GameObject* child = GameObject::Create("child", a->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    // Position is read before anything moves, so a world placement kept from this call would show
    // up as stale in the checks that follow.
    EXPECT_TRUE(Near(child->transform()->position(), {1, 0, 0}));
    a->transform()->SetLocalPosition({0, 5, 0});  // an ancestor moves
    EXPECT_TRUE(Near(child->transform()->position(), {1, 5, 0}));
    child->transform()->SetParent(b->transform(), false);  // a new parent, local kept
    EXPECT_TRUE(Near(child->transform()->position(), {11, 0, 0}));
    // glm matrices are column-major, so column 3 holds the translation. The matrix has to agree
    // with position() after the change of parent.
    EXPECT_TRUE(Near(glm::vec3(child->transform()->localToWorldMatrix()[3]), {11, 0, 0}));
}

TEST(TransformTest, TheWorldMatrixReadInPlaceFollowsAnAncestorsMove) {
    engine::testing::Harness h;
    GameObject* a = GameObject::Create("a");
    GameObject* child = GameObject::Create("child", a->transform());
    child->transform()->SetLocalPosition({1, 0, 0});
    const glm::mat4& kept = child->transform()->localToWorldKept();  // kept from here on
    EXPECT_TRUE(Near(glm::vec3(kept[3]), {1, 0, 0}));
    a->transform()->SetLocalPosition({0, 5, 0});
    EXPECT_TRUE(Near(glm::vec3(child->transform()->localToWorldKept()[3]), {1, 5, 0}));
    EXPECT_EQ(child->transform()->localToWorldKept(), child->transform()->localToWorldMatrix());
}

TEST(TransformTest, AParentCannotBecomeItsOwnChild) {
    engine::testing::Harness h;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    // b already hangs under a, so this call would close a loop and a walk up the parents would
    // never end. It is refused, and both parent links stay as they were.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_EQ(b->transform()->parent(), a->transform());
}

TEST(ComponentTest, LookupsFindComponentsOnTheObjectAndItsChildren) {
    engine::testing::Harness h;
    GameObject* root = GameObject::Create("root");
    GameObject* child = GameObject::Create("child", root->transform());
    auto* r = child->AddComponent<enginetest::Recorder>();
    EXPECT_EQ(root->GetComponent<enginetest::Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<enginetest::Recorder>(), r);
    // An inactive child is skipped by the plain search; passing true brings it back into the
    // result.
    child->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<enginetest::Recorder>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<enginetest::Recorder>(true), r);
    // The search upwards begins at the object itself, so it meets the child's own Transform before
    // the root's.
    EXPECT_EQ(r->gameObject()->GetComponentInParent<engine::Transform>(), child->transform());
    // The root was given no components, and the one found is its Transform, which counts as a
    // Component like the others.
    EXPECT_EQ(root->GetComponents<engine::Component>().size(), 1u);
}

namespace lookup {
// It has no engine base, so a lookup by this type has to go through the real class of each
// component and can't treat it as a kind of Component.
struct Tinted {
    virtual ~Tinted() = default;
    int tint = 0;
};
struct Plain : engine::Behaviour {};
// An interface after the base: its subobject sits at an offset from the Component.
struct Marked : engine::Behaviour, Tinted {};
struct MarkedMore final : Marked {};
}  // namespace lookup

TEST(ComponentTest, LookupsSeeBasesInterfacesAndTheClassOnEveryObjectOfIt) {
    using namespace lookup;
    engine::testing::Harness h;
    // Two objects of each class, asked in turn: an answer kept for a class must fit the
    // next object of that class too.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        GameObject* go = GameObject::Create("go");
        auto* plain = go->AddComponent<Plain>();
        auto* marked = go->AddComponent<Marked>();
        auto* more = go->AddComponent<MarkedMore>();
        EXPECT_EQ(go->GetComponent<Plain>(), plain);
        EXPECT_EQ(go->GetComponent<Marked>(), marked);
        EXPECT_EQ(go->GetComponent<MarkedMore>(), more);
        // Plain has no Tinted base, so the first match in the order of adding is marked, ahead of
        // more. The cast moves the pointer to the Tinted part, and the lookup must return that
        // same address.
        EXPECT_EQ(go->GetComponent<Tinted>(), static_cast<Tinted*>(marked));
        EXPECT_EQ(go->GetComponents<Tinted>(),
                  (std::vector<Tinted*>{static_cast<Tinted*>(marked), static_cast<Tinted*>(more)}));
        EXPECT_EQ(go->GetComponents<Marked>(), (std::vector<Marked*>{marked, more}));
        // Plain, Marked and MarkedMore are the three; the object's Transform is not counted as a
        // Behaviour.
        EXPECT_EQ(go->GetComponents<engine::Behaviour>().size(), 3u);
        EXPECT_EQ(go->GetComponent<engine::Collider>(), nullptr);
        EXPECT_EQ(std::as_const(*go).GetComponent<const MarkedMore>(), more);
        // Writes through the interface pointer and reads back through the class. A pointer without
        // the base offset would change other bytes of the object and leave marked->tint at 0.
        go->GetComponent<Tinted>()->tint = 7;
        EXPECT_EQ(marked->tint, 7) << "the interface pointer is the object's own";
        // A removed component is no longer found, by any of its names.
        engine::Destroy(more);
        // Checked before any frame has run since Destroy, so the lookup must already pass over the
        // component at this point.
        EXPECT_EQ(go->GetComponent<MarkedMore>(), nullptr);
        EXPECT_EQ(go->GetComponents<Tinted>().size(), 1u);
        h.RunFrames(1);
    }
}

TEST(ComponentTest, LayersOutsideTheRangeAreRefused) {
    engine::testing::Harness h;
    GameObject* go = GameObject::Create("a");
    go->SetLayer(31);
    go->SetLayer(32);
    // Layer 31 is the highest accepted. The refused 32 leaves the earlier value in place and is
    // reported in the log, so the call neither clamps nor wraps.
    EXPECT_EQ(go->layer(), 31);
    EXPECT_TRUE(h.log().Contains("layer 32"));
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
    engine::Random r(42);
    double sum = 0;
    for (int i = 0; i < 100000; ++i) {
        float v = r.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        sum += v;
    }
    // The mean of 100000 even draws from 0 to 1 strays from 0.5 by about 0.0009, so 0.01 leaves
    // ample room while a skewed generator would still fail.
    EXPECT_NEAR(sum / 100000, 0.5, 0.01);
    std::set<int> ints;
    for (int i = 0; i < 1000; ++i) ints.insert(r.Range(1, 4));
    // The upper bound of the integer range is left out: Range(1, 4) yields 1, 2 and 3. A set keeps
    // one of each, so it shows both that all three occur and that nothing else does.
    EXPECT_EQ(ints, (std::set<int>{1, 2, 3}));
    // An empty range gives its lower bound.
    EXPECT_EQ(r.Range(5, 5), 5);
    // The small allowance covers rounding when the length of a point on the rim is computed.
    for (int i = 0; i < 1000; ++i) ASSERT_LE(glm::length(r.InsideUnitCircle()), 1.0f + 1e-6f);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    engine::Random a(7), b(7);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
}

TEST(RandomTest, ASavedStateContinuesTheSameSequenceAndJunkIsRefused) {
    engine::Random a(7);
    // Moves the generator away from its starting point, so the saved state must carry the position
    // in the sequence and not merely the seed.
    for (int i = 0; i < 50; ++i) a.Value();
    const std::string state = a.SaveState();
    // A different seed makes sure that any agreement below comes from the loaded state.
    engine::Random b(99);
    ASSERT_TRUE(b.LoadState(state));
    for (int i = 0; i < 100; ++i) ASSERT_EQ(a.Value(), b.Value());

    engine::Random c(3);
    // Drawn from a separate generator with the same seed, so c itself is still untouched. If a
    // refused load had changed c even partly, its first value would differ from this one.
    const float first = engine::Random(3).Value();
    for (std::string_view junk : {std::string_view{}, std::string_view{"1 2 3"},
                                  std::string_view{state.data(), state.size() / 2}})
        EXPECT_FALSE(c.LoadState(junk)) << junk.size();
    EXPECT_FALSE(c.LoadState(state + " 7")) << "trailing numbers";
    EXPECT_EQ(c.Value(), first) << "a refused state leaves the generator as it was";
}

TEST(Mt19937Test, DrawsAndWritesItsStateAsTheStandardGenerator) {
    // Around each twist of the state too: 623, 624 and 625 draws.
    for (uint32_t seed : {0u, 1u, 5489u, 0xFFFFFFFFu}) {
        std::mt19937 standard(seed);
        engine::Mt19937 ours(seed);
        size_t drawn = 0;
        for (size_t until :
             {size_t{0}, size_t{1}, size_t{623}, size_t{624}, size_t{625}, size_t{5000}}) {
            for (; drawn < until; ++drawn) ASSERT_EQ(ours(), standard()) << seed << " " << drawn;
            std::ostringstream text;
            text << standard;
            std::string state;
            ours.AppendState(state);
            ASSERT_EQ(state, text.str()) << seed << " after " << drawn;
        }
        std::uniform_int_distribution<int> d(3, 17);
        for (int i = 0; i < 100; ++i) ASSERT_EQ(d(ours), d(standard));
    }
}

TEST(Mt19937Test, ReadsTheStandardTextAndRefusesAnythingElse) {
    std::mt19937 standard(11);
    for (int i = 0; i < 700; ++i) standard();
    std::ostringstream text;
    text << standard;
    engine::Mt19937 ours;
    ASSERT_TRUE(ours.ReadState("\n " + text.str() + " \n"));
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(ours(), standard());

    std::string good;
    ours.AppendState(good);
    const std::string lastWordGone = good.substr(0, good.rfind(' '));
    const engine::Mt19937 before = ours;
    for (const std::string& bad :
         {std::string{}, lastWordGone, good + " 1", "x" + good,
          good.substr(0, good.rfind(' ')) + " 625", "4294967296" + good.substr(good.find(' ')),
          "-1" + good.substr(good.find(' ')), good.substr(0, good.rfind(' ')) + " 6x"}) {
        EXPECT_FALSE(ours.ReadState(bad))
            << bad.substr(0, 20) << "..."
            << bad.substr(bad.size() - std::min<size_t>(bad.size(), 12));
        EXPECT_TRUE(ours == before) << "a refused text leaves the state as it was";
    }
}

// Drawn by the desktop build before the mapping from the generator's words to a range became
// the engine's own: every library and processor must draw these same numbers.
TEST(RandomTest, RangesDrawTheSameNumbersOnEveryPlatform) {
    struct Case {
        uint32_t seed;
        int min, maxExclusive;
        std::vector<int> drawn;
    };
    const std::vector<Case> cases = {
        {1u, 0, 2, {0, 1, 1, 1, 0, 0}},
        {1u, 0, 12, {5, 11, 8, 11, 0, 1}},
        {7u, -5, 6, {-5, -3, 3, -2, -1, 5}},
        {42u, 0, 1000, {374, 796, 950, 183, 731, 779}},
        {5489u, 0, 16777216, {13668795, 2272926, 15196666, 14009119, 2130485, 16254903}},
        {2024u, 1, 4, {2, 3, 3, 3, 1, 2}},
        {99u, -1000000, 1000000, {344557, 445079, -23844, 663896, 650990, 468125}},
        {3u, 0, 3, {1, 0, 2, 2, 0, 0}},
        // The widest span an int range has.
        {123456789u,
         INT_MIN,
         INT_MAX,
         {141016759, 2107322011, 146615601, -2090985512, 41029977, 961495836}},
        // 2^31 + 1 numbers: about half of the generator's words are thrown away.
        {4294967295u,
         INT_MIN,
         1,
         {-1937820463, -188156410, -453043238, -1017217248, -472438677, -492601091}},
        {77u, 0, INT_MAX, {1973771626, 69505327, 1379104553, 758871017, 1618584692, 86037138}},
    };
    for (const Case& c : cases) {
        engine::Random r(c.seed);
        std::vector<int> drawn;
        for (size_t i = 0; i < c.drawn.size(); ++i) drawn.push_back(r.Range(c.min, c.maxExclusive));
        EXPECT_EQ(drawn, c.drawn) << "seed " << c.seed << " range [" << c.min << ", "
                                  << c.maxExclusive << ")";
    }
}

TEST(RandomTest, ValuesDrawTheSameStepsOnEveryPlatform) {
    // Value() is a whole number of 1/2^24 steps: the steps, as the desktop build drew them.
    const std::vector<std::pair<uint32_t, std::vector<int64_t>>> cases = {
        {1u, {6996468, 16729985, 12085040, 15645717, 1918, 2149571}},
        {7u, {1280240, 3814116, 13084866, 5351466, 7355286, 16411857}},
        {2027u, {13448067, 4429358, 15165772, 6810527, 13097412, 8904824}},
    };
    for (const auto& [seed, steps] : cases) {
        engine::Random r(seed);
        std::vector<int64_t> drawn;
        for (size_t i = 0; i < steps.size(); ++i)
            drawn.push_back(static_cast<int64_t>(r.Value() * 16777216.0f));
        EXPECT_EQ(drawn, steps) << "seed " << seed;
    }
}

#if defined(__GLIBCXX__)
// Where the standard library is the desktop's, its distribution is the reference over many
// spans, small, odd, near powers of two and near the whole 32 bits.
TEST(RandomTest, RangesMatchTheDesktopLibrarysDistribution) {
    std::mt19937 spans(20270104u);
    for (int round = 0; round < 2000; ++round) {
        const uint32_t seed = static_cast<uint32_t>(spans());
        const int shift = round % 32;
        const int64_t width = std::max<int64_t>(1, int64_t{1} << shift) + round % 3 - 1;
        const int min = round % 2 ? -static_cast<int>(width / 2) : 0;
        const int64_t maxExclusive =
            std::min<int64_t>(INT_MAX, int64_t{min} + std::max<int64_t>(width, 1));
        engine::Random ours(seed);
        std::mt19937 theirs(seed);
        std::uniform_int_distribution<int> d(min, static_cast<int>(maxExclusive) - 1);
        for (int i = 0; i < 20; ++i)
            ASSERT_EQ(ours.Range(min, static_cast<int>(maxExclusive)), d(theirs))
                << "seed " << seed << " range [" << min << ", " << maxExclusive << ") draw " << i;
    }
}
#endif

TEST(LogTest, CapturesSeeEveryLevelAndNest) {
    engine::LogCapture outer;
    {
        engine::LogCapture inner;
        engine::Log::Error("VeskFramework: {} failed", "load");
        EXPECT_EQ(inner.Count("VeskFramework: load failed"), 1);
    }
    engine::Log::Debug("quiet");
    // The outer capture holds both records: the error logged while the inner one was alive and the
    // debug line logged after it ended.
    ASSERT_EQ(outer.Records().size(), 2u);
    EXPECT_EQ(outer.Records()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(outer.Records()[1].level, engine::LogLevel::Debug);
}

}  // namespace
