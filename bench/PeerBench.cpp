// The board's whole frame against bare physics engines on the same drops: the first 120
// drops of content/replays/drops-160.txt, played through our game (every system of the
// frame), through a bare Bullet world of capsules in a box container at Bullet's defaults,
// and through a bare Box2D world of circles. The peers merge two touching beads of a kind
// into the next, as the board does, so their piles grow alike.
//
// Each run is one whole replay; its time is the median frame. Compare them side by side in
// one process, interleaved:
//   beadmerge_bench --benchmark_filter=Peer --benchmark_repetitions=5
//       --benchmark_enable_random_interleaving=true
// Our frame's `beyond_physics_ms_median` is what it spends outside the physics library's
// step. Its instructions (no hardware counters here, so through callgrind), board frames
// only, over the whole drop replay:
//   valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*TimedFrame*'
//       beadmerge --headless --replay-drops content/replays/drops-160.txt --seed 1 --data DIR
// then the total Ir less btDiscreteDynamicsWorld::stepSimulation's inclusive Ir
// (callgrind_annotate --inclusive=yes), over the replay's frames.

#include "content/art/BeadKinds.h"
#include "content/game/GameScene.h"

#include "apps/autoplay/DropReplay.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>
#include <glm/vec2.hpp>
#ifdef BEADMERGE_HAVE_BOX2D
#include <box2d/box2d.h>
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using content::BoardLayout;

constexpr size_t kDrops = 120;
constexpr float kStep = 0.02f;
constexpr double kFrame = 1.0 / 60.0;
constexpr int kSettleFrames = 300;  // still for 5 s after the last drop, as the replay ends
constexpr int kMaxTailFrames = 3600;
constexpr float kStillSpeed = 0.05f;

std::vector<autoplay::Drop> PeerDrops() {
    std::string error;
    auto drops = autoplay::ReadDrops(BEADMERGE_REPLAYS_DIR "/drops-160.txt", error);
    if (!drops) return {};
    drops->resize(std::min(drops->size(), kDrops));
    return *drops;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    auto middle = values.begin() + static_cast<long>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

void Report(benchmark::State& state, const std::vector<double>& frameMs, int escaped) {
    const double median = Median(frameMs);
    state.SetIterationTime(median / 1000.0);
    state.counters["frame_ms_median"] = median;
    state.counters["frames"] = static_cast<double>(frameMs.size());
    state.counters["escaped"] = escaped;
}

// ---- our game ------------------------------------------------------------------------------

void BM_PeerGameFrame(benchmark::State& state) {
    const std::vector<autoplay::Drop> drops = PeerDrops();
    for (auto _ : state) {
        engine::testing::Harness h;
        first_start::BootReturningPlayer(h);
        h.RunFor(0.5f);
        const autoplay::ReplayResult r = autoplay::RunDropReplay(h.engine(), h.input(), drops);
        state.SetIterationTime(r.frameMsMedian / 1000.0);
        state.counters["frame_ms_median"] = r.frameMsMedian;
        state.counters["physics_ms_median"] = r.physicsMsMedian;
        state.counters["beyond_physics_ms_median"] = r.beyondPhysicsMsMedian;
        state.counters["frames"] = static_cast<double>(r.frames);
        state.counters["escaped"] = r.escaped;
        state.counters["merges"] = r.merges;
    }
}
BENCHMARK(BM_PeerGameFrame)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---- the peers' common play ----------------------------------------------------------------

struct PeerBead {
    int kind = 1;
    bool gone = false;
};

/// What a bare world does for the drops: beads added, stepped, merged in pairs of a kind.
class PeerWorld {
  public:
    virtual ~PeerWorld() = default;
    virtual void Spawn(int kind, float x, float y) = 0;
    virtual void Step() = 0;
    /// Touching pairs of beads (indices), in the engine's own order.
    virtual void TouchingPairs(std::vector<std::pair<size_t, size_t>>& out) = 0;
    virtual void Remove(size_t bead) = 0;
    virtual glm::vec2 Position(size_t bead) const = 0;
    virtual bool Still() const = 0;

    std::vector<PeerBead> beads;

    /// Two touching beads of a kind below the last become one of the next, between them.
    void Merge() {
        pairs_.clear();
        TouchingPairs(pairs_);
        for (auto [a, b] : pairs_) {
            if (beads[a].gone || beads[b].gone || beads[a].kind != beads[b].kind ||
                beads[a].kind >= content::kBeadKindCount)
                continue;
            const glm::vec2 at = (Position(a) + Position(b)) * 0.5f;
            const int next = beads[a].kind + 1;
            Remove(a);
            Remove(b);
            Spawn(next, at.x, at.y);
        }
    }

    int Escaped() const {
        int n = 0;
        for (size_t i = 0; i < beads.size(); ++i) {
            if (beads[i].gone) continue;
            const glm::vec2 p = Position(i);
            n += std::abs(p.x) > BoardLayout::kJarHalfWidth || p.y < BoardLayout::kFloorTop;
        }
        return n;
    }

  private:
    std::vector<std::pair<size_t, size_t>> pairs_;
};

float InsideWalls(float x, float r) {
    const float limit = BoardLayout::kJarHalfWidth - r;
    return std::clamp(x, -limit, limit);
}

float Radius(int kind) {
    return content::BeadRadius(static_cast<BallType>(kind));
}

/// Frames at 60 Hz, fixed steps of 0.02 s as the engine takes them; each frame timed.
void PlayPeer(benchmark::State& state, const std::function<std::unique_ptr<PeerWorld>()>& make) {
    const std::vector<autoplay::Drop> drops = PeerDrops();
    for (auto _ : state) {
        std::unique_ptr<PeerWorld> world = make();
        std::vector<double> frameMs;
        double accumulator = 0.0;
        auto frame = [&] {
            const auto t0 = std::chrono::steady_clock::now();
            accumulator += kFrame;
            for (; accumulator >= kStep - 1e-9; accumulator -= kStep) {
                world->Step();
                world->Merge();
            }
            frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                    .count());
        };
        size_t next = 0;
        for (uint64_t f = 0; next < drops.size(); ++f) {
            for (; next < drops.size() && drops[next].frame == f; ++next) {
                const int kind = static_cast<int>(drops[next].kind);
                world->Spawn(kind, InsideWalls(drops[next].x, Radius(kind)), BoardLayout::kSpawnY);
            }
            frame();
        }
        int still = 0;
        for (int tail = 0; tail < kMaxTailFrames && still < kSettleFrames; ++tail) {
            frame();
            still = world->Still() ? still + 1 : 0;
        }
        Report(state, frameMs, world->Escaped());
    }
}

// ---- bare Bullet: capsules in a box container, Bullet's defaults ---------------------------

class BulletPeer final : public PeerWorld {
  public:
    BulletPeer() {
        world_.setGravity(btVector3(0, -30, 0));
        const float wallX = BoardLayout::kJarHalfWidth + BoardLayout::kWallThickness * 0.5f;
        AddStatic(btVector3(20, 1, 2), btVector3(0, BoardLayout::kFloorTop - 1.0f, 0));
        AddStatic(btVector3(BoardLayout::kWallThickness * 0.5f, 30, 2), btVector3(-wallX, 0, 0));
        AddStatic(btVector3(BoardLayout::kWallThickness * 0.5f, 30, 2), btVector3(wallX, 0, 0));
    }
    ~BulletPeer() override {
        for (auto& b : bodies_)
            if (b && b->isInWorld()) world_.removeRigidBody(b.get());
        for (auto& b : statics_) world_.removeRigidBody(b.get());
    }

    void Spawn(int kind, float x, float y) override {
        const float r = Radius(kind);
        auto shape = std::make_unique<btCapsuleShapeZ>(r, 0.0f);
        const float mass = content::BeadMass(r);
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape.get(), inertia));
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(x, y, 0)));
        body->setLinearFactor(btVector3(1, 1, 0));
        body->setAngularFactor(btVector3(0, 0, 1));
        body->setDamping(0.05f, 0.2f);
        body->setFriction(0.4f);
        body->setRestitution(0.05f);
        body->setCcdMotionThreshold(r * 0.5f);
        body->setCcdSweptSphereRadius(r);
        body->setUserIndex(static_cast<int>(beads.size()));
        world_.addRigidBody(body.get());
        beads.push_back({kind, false});
        shapes_.push_back(std::move(shape));
        bodies_.push_back(std::move(body));
    }
    void Step() override { world_.stepSimulation(kStep, 0); }
    void TouchingPairs(std::vector<std::pair<size_t, size_t>>& out) override {
        for (int m = 0; m < dispatcher_.getNumManifolds(); ++m) {
            const btPersistentManifold* mf = dispatcher_.getManifoldByIndexInternal(m);
            const int a = mf->getBody0()->getUserIndex(), b = mf->getBody1()->getUserIndex();
            if (a < 0 || b < 0) continue;
            for (int p = 0; p < mf->getNumContacts(); ++p) {
                if (mf->getContactPoint(p).getDistance() <= 0) {
                    out.emplace_back(static_cast<size_t>(a), static_cast<size_t>(b));
                    break;
                }
            }
        }
    }
    void Remove(size_t bead) override {
        world_.removeRigidBody(bodies_[bead].get());
        beads[bead].gone = true;
    }
    glm::vec2 Position(size_t bead) const override {
        const btVector3& p = bodies_[bead]->getWorldTransform().getOrigin();
        return {p.x(), p.y()};
    }
    bool Still() const override {
        for (size_t i = 0; i < bodies_.size(); ++i)
            if (!beads[i].gone && bodies_[i]->getLinearVelocity().length() > kStillSpeed)
                return false;
        return true;
    }

  private:
    void AddStatic(const btVector3& half, const btVector3& at) {
        auto shape = std::make_unique<btBoxShape>(half);
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(0, nullptr, shape.get()));
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        body->setFriction(0.4f);
        body->setRestitution(0.05f);
        body->setUserIndex(-1);
        world_.addRigidBody(body.get());
        shapes_.push_back(std::move(shape));
        statics_.push_back(std::move(body));
    }

    btDefaultCollisionConfiguration configuration_;
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btRigidBody>> statics_;
};

void BM_PeerBulletCapsules(benchmark::State& state) {
    PlayPeer(state, [] { return std::make_unique<BulletPeer>(); });
}
BENCHMARK(BM_PeerBulletCapsules)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// ---- bare Box2D: circles in a box container, Box2D's usual 8 and 3 iterations --------------

#ifdef BEADMERGE_HAVE_BOX2D
class Box2dPeer final : public PeerWorld {
  public:
    Box2dPeer() : world_(b2Vec2(0.0f, -30.0f)) {
        b2BodyDef def;
        b2Body* ground = world_.CreateBody(&def);
        const float wallX = BoardLayout::kJarHalfWidth + BoardLayout::kWallThickness * 0.5f;
        AddBox(ground, 20.0f, 1.0f, {0.0f, BoardLayout::kFloorTop - 1.0f});
        AddBox(ground, BoardLayout::kWallThickness * 0.5f, 30.0f, {-wallX, 0.0f});
        AddBox(ground, BoardLayout::kWallThickness * 0.5f, 30.0f, {wallX, 0.0f});
    }

    void Spawn(int kind, float x, float y) override {
        const float r = Radius(kind);
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position.Set(x, y);
        def.linearDamping = 0.05f;
        def.angularDamping = 0.2f;
        def.userData.pointer = beads.size() + 1;
        b2Body* body = world_.CreateBody(&def);
        b2CircleShape circle;
        circle.m_radius = r;
        b2FixtureDef fixture;
        fixture.shape = &circle;
        fixture.density = content::BeadMass(r) / (b2_pi * r * r);
        fixture.friction = 0.4f;
        fixture.restitution = 0.05f;
        body->CreateFixture(&fixture);
        beads.push_back({kind, false});
        bodies_.push_back(body);
    }
    void Step() override { world_.Step(kStep, 8, 3); }
    void TouchingPairs(std::vector<std::pair<size_t, size_t>>& out) override {
        for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
            if (!c->IsTouching()) continue;
            const uintptr_t a = c->GetFixtureA()->GetBody()->GetUserData().pointer;
            const uintptr_t b = c->GetFixtureB()->GetBody()->GetUserData().pointer;
            if (a && b) out.emplace_back(a - 1, b - 1);
        }
    }
    void Remove(size_t bead) override {
        world_.DestroyBody(bodies_[bead]);
        bodies_[bead] = nullptr;
        beads[bead].gone = true;
    }
    glm::vec2 Position(size_t bead) const override {
        const b2Vec2 p = bodies_[bead]->GetPosition();
        return {p.x, p.y};
    }
    bool Still() const override {
        for (const b2Body* b : bodies_)
            if (b && b->GetLinearVelocity().Length() > kStillSpeed) return false;
        return true;
    }

  private:
    static void AddBox(b2Body* ground, float hx, float hy, b2Vec2 at) {
        b2PolygonShape box;
        box.SetAsBox(hx, hy, at, 0.0f);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.friction = 0.4f;
        fixture.restitution = 0.05f;
        ground->CreateFixture(&fixture);
    }

    b2World world_;
    std::vector<b2Body*> bodies_;
};

void BM_PeerBox2dCircles(benchmark::State& state) {
    PlayPeer(state, [] { return std::make_unique<Box2dPeer>(); });
}
BENCHMARK(BM_PeerBox2dCircles)->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
