// Physics step cost: a resting pile of N beads in the walled container, one fixed step,
// through our engine (transform sync and contact events included) and on raw Bullet with
// the same bodies, solver settings, continuous collision and plane container as the game's
// world, so the difference is our overhead.

#include "content/art/BeadKinds.h"
#include "content/game/GameScene.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PlaneCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"

#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// Builds the same walled pile of beads twice, once through the engine and once directly on Bullet,
// lets each settle untimed, then times single fixed steps. The constants, container boxes and pile
// pattern are shared, so a change there moves both sides together, while body settings are written
// out in each builder and must be kept equal by hand. Counters are read after the timed loop, so a
// reader can check that the two piles ended in comparable states before comparing their times.
constexpr float kStep = 0.02f;
constexpr float kFloorTop = -7.4f;
constexpr float kInnerWall = content::BoardLayout::kJarHalfWidth;
// Spaced for the biggest droppable kind, so no two beads start overlapping.
const float kSpacing = 2.0f * content::BeadRadius(BallType::KONGQUESHI) + 0.05f;
// The cast drops the fraction, so a row never reaches past the right wall: 7.7 spacings of width
// would give 7 beads.
const int kPerRow = static_cast<int>(2.0f * kInnerWall / kSpacing);

// The floor and the walls' inner faces, as the game builds them: planes.
struct Plane {
    glm::vec3 point, normal;
};
const Plane kContainer[] = {{{0, kFloorTop, 0}, {0, 1, 0}},
                            {{-kInnerWall, 0, 0}, {1, 0, 0}},
                            {{kInnerWall, 0, 0}, {-1, 0, 0}}};

struct Bead {
    glm::vec3 position;
    float radius;
};

std::vector<Bead> PilePattern(int n) {
    std::vector<Bead> beads;
    for (int i = 0; i < n; ++i) {
        // Stepping by 7 modulo 5 moves two kinds per bead, so the first row starts 0, 2, 4, 1, 3.
        // Adding the row number shifts the cycle between rows.
        int kind = (i * 7 + i / kPerRow) % 5;  // the five droppable kinds, mixed
        // Half a spacing is the biggest radius plus 0.025, so even that kind starts clear of the
        // wall and the floor.
        float x = -kInnerWall + kSpacing * 0.5f + static_cast<float>(i % kPerRow) * kSpacing;
        float y = kFloorTop + kSpacing * 0.5f + static_cast<float>(i / kPerRow) * kSpacing;
        beads.push_back({{x, y, 0}, content::BeadRadius(static_cast<BallType>(kind + 1))});
    }
    return beads;
}

// Tall piles take longer to fall and settle.
int SettleSteps(int n) {
    // The floor of 600 steps covers piles up to 400 beads; 800 beads get 1200 steps.
    return std::max(600, n * 3 / 2);
}

float MassOf(float radius) {
    return content::BeadMass(radius);
}

// ---- our engine ----------------------------------------------------------------------------

struct ContactCounter : engine::Behaviour {
    int contacts = 0;

  protected:
    // Every bead carries this component, so contact events have a receiver and their delivery is
    // part of the measured cost.
    void OnContactEnter(const engine::Contact&) override { ++contacts; }
    void OnContactStay(const engine::Contact&) override { ++contacts; }
};

// Built from prefabs, as the game builds beads: each body enters the world once, fully
// set up, in the same order as the raw scene's.
void BuildEnginePile(int n, std::vector<engine::Prefab>& prefabs) {
    using namespace engine;
    Physics::SetGravity({0, -30, 0});
    const std::vector<Bead> pattern = PilePattern(n);
    prefabs.reserve(std::size(kContainer) + pattern.size());
    for (const Plane& p : kContainer) {
        prefabs.push_back({"wall", [normal = p.normal](GameObject& go) {
                               auto* plane = go.AddComponent<PlaneCollider>();
                               plane->SetNormal(normal);
                               plane->SetMaterial({0.4f, 0.05f});
                           }});
        Instantiate(prefabs.back(), p.point, glm::quat(1, 0, 0, 0));
    }
    GameObject* parent = GameObject::Create("balls");
    for (const Bead& bead : pattern) {
        prefabs.push_back({"bead", [r = bead.radius](GameObject& go) {
                               auto* rb = go.AddComponent<Rigidbody>();
                               rb->SetMass(MassOf(r));
                               rb->SetLinearFactor({1, 1, 0});
                               rb->SetAngularFactor({0, 0, 1});
                               rb->SetDamping(0.05f, 0.2f);
                               auto* col = go.AddComponent<CapsuleCollider>();
                               col->SetAxis(CapsuleCollider::Axis::Z);
                               col->SetRadius(r);
                               col->SetHeight(2.0f * r);
                               col->SetMaterial({0.4f, 0.05f});
                               go.AddComponent<ContactCounter>();
                           }});
        Instantiate(prefabs.back(), bead.position, glm::quat(1, 0, 0, 0), parent->transform());
    }
}

// Runs the lifecycle's physics step before the simulation and skips the rest of a frame, so the
// timing covers only these two calls.
void FixedStep(engine::Engine& e) {
    e.lifecycle().RunPhysicsStep();
    e.physics().Step(kStep);
}

void BM_PhysicsPile(benchmark::State& state) {
    engine::testing::HarnessOptions options;
    // A frame of 1/50 s equals kStep, so settling by frames covers the same simulated time as the
    // raw loop.
    options.framesPerSecond = 50;
    engine::testing::Harness h(options);
    std::vector<engine::Prefab> prefabs;
    BuildEnginePile(static_cast<int>(state.range(0)), prefabs);
    h.RunFrames(SettleSteps(static_cast<int>(state.range(0))));
    for (auto _ : state) FixedStep(h.engine());
    auto* world = engine::PhysicsWorld::Current();
    state.counters["bodies"] = static_cast<double>(world->bodyCount());
    state.counters["pairs"] = static_cast<double>(world->contactPairCount());
    int awake = 0;
    for (auto* rb : h.Find("balls")->GetComponentsInChildren<engine::Rigidbody>())
        awake += !rb->IsSleeping();
    // Sleeping bodies are much cheaper to step, so times are comparable only when this count is
    // similar on both sides.
    state.counters["awake"] = awake;
}
// A fixed count of steps from the same settled pile, so both benchmarks simulate exactly
// the same motion and differ only by our overhead.
constexpr int kMeasuredSteps = 200;

BENCHMARK(BM_PhysicsPile)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);

// ---- raw Bullet ----------------------------------------------------------------------------

struct RawWorld {
    btDefaultCollisionConfiguration configuration;
    // Declaration order matters: the dispatcher needs the configuration and the world needs all
    // four members above it. Bullet keeps plain pointers, so shapes must outlive the bodies
    // declared after them.
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    btRigidBody* Add(std::unique_ptr<btCollisionShape> shape, float mass, const btVector3& at) {
        btVector3 inertia(0, 0, 0);
        // Mass 0 makes a body static in Bullet, and its inertia stays zero.
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        auto body = std::make_unique<btRigidBody>(
            btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, shape.get(), inertia));
        // The position must be set before addRigidBody, which computes the bounding box from it;
        // static bodies do not get theirs refreshed each step here.
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        btRigidBody* raw = body.get();
        world.addRigidBody(raw);
        shapes.push_back(std::move(shape));
        bodies.push_back(std::move(body));
        return raw;
    }
    ~RawWorld() {
        // Members are destroyed after this body runs, bodies before the world. Removing them first
        // keeps the world's destructor from touching freed bodies.
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
};

void BuildRawPile(RawWorld& w, int n) {
    w.world.setGravity(btVector3(0, -30, 0));
    // As our world is set up.
    w.world.setForceUpdateAllAabbs(false);
    w.world.getSolverInfo().m_numIterations = engine::PhysicsWorld::kSolverIterations;
    w.world.getSolverInfo().m_warmstartingFactor = engine::PhysicsWorld::kWarmStartFactor;
    for (const Plane& p : kContainer) {
        auto shape =
            std::make_unique<btStaticPlaneShape>(btVector3(p.normal.x, p.normal.y, p.normal.z), 0);
        shape->setMargin(0);
        btRigidBody* plane = w.Add(std::move(shape), 0, btVector3(p.point.x, p.point.y, p.point.z));
        plane->setFriction(0.4f);
        plane->setRestitution(0.05f);
    }
    for (const Bead& bead : PilePattern(n)) {
        btRigidBody* body =
            w.Add(std::make_unique<btCapsuleShapeZ>(bead.radius, 0.0f), MassOf(bead.radius),
                  btVector3(bead.position.x, bead.position.y, 0));
        body->setLinearFactor(btVector3(1, 1, 0));
        body->setAngularFactor(btVector3(0, 0, 1));
        body->setDamping(0.05f, 0.2f);
        body->setFriction(0.4f);
        body->setRestitution(0.05f);
        body->setCcdMotionThreshold(bead.radius);
        body->setCcdSweptSphereRadius(bead.radius);
    }
}

void BM_RawBulletPile(benchmark::State& state) {
    RawWorld w;
    BuildRawPile(w, static_cast<int>(state.range(0)));
    // Zero substeps makes Bullet advance exactly one step of kStep. The default would use its own
    // 1/60 s step instead.
    for (int i = 0; i < SettleSteps(static_cast<int>(state.range(0))); ++i)
        w.world.stepSimulation(kStep, 0);
    for (auto _ : state) w.world.stepSimulation(kStep, 0);
    state.counters["bodies"] = static_cast<double>(w.bodies.size());
    state.counters["manifolds"] = static_cast<double>(w.dispatcher.getNumManifolds());
    int awake = 0;
    // The inverse mass test leaves out the static walls.
    for (auto& b : w.bodies) awake += b->getInvMass() > 0 && b->isActive();
    int touching = 0;
    for (int m = 0; m < w.dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* mf = w.dispatcher.getManifoldByIndexInternal(m);
        for (int p = 0; p < mf->getNumContacts(); ++p) {
            // A manifold can exist for bodies that are merely close, so only one with a point at
            // zero or negative distance counts, and the break counts it once.
            if (mf->getContactPoint(p).getDistance() <= 0) {
                ++touching;
                break;
            }
        }
    }
    state.counters["pairs"] = touching;
    state.counters["awake"] = awake;
}
BENCHMARK(BM_RawBulletPile)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Arg(800)
    ->Iterations(kMeasuredSteps)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
