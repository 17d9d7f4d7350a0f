#pragma once
// A small board for physics tests: the game's walled container (floor top at y = -7.4,
// inner wall faces at x = +-5.625), gravity (0, -30, 0), and beads as the game builds
// them: capsules of radius r and height 2r along z, held to the z = 0 plane.
// One frame is one fixed step (50 frames per second).

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <string>
#include <vector>

namespace physics_test {

using namespace engine;
using Harness = engine::testing::Harness;
using HarnessOptions = engine::testing::HarnessOptions;

constexpr float kFloorTop = -7.4f;
constexpr float kInnerWall = 5.625f;  // 10 / (1920 / 1080)

inline HarnessOptions OneStepPerFrame() {
    HarnessOptions options;
    options.framesPerSecond = 50;
    return options;
}

inline GameObject* MakeBox(const std::string& name, glm::vec3 center, glm::vec3 size,
                           int layer = 0) {
    GameObject* go = GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->SetPosition(center);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
}

inline void MakeContainer() {
    MakeBox("floor", {0, kFloorTop - 1.0f, 0}, {16, 2, 4});
    MakeBox("leftWall", {-(kInnerWall + 0.7f), 0, 0}, {1.4f, 40, 4});
    MakeBox("rightWall", {kInnerWall + 0.7f, 0, 0}, {1.4f, 40, 4});
}

struct BeadOptions {
    float radius = 0.35f;
    glm::vec3 velocity{0.0f};
    bool kinematic = false;
    bool colliderEnabled = true;
    int layer = 0;
};

inline GameObject* MakeBead(glm::vec3 position, BeadOptions o = {}, Transform* parent = nullptr) {
    GameObject* go = GameObject::Create("bead", parent);
    go->SetLayer(o.layer);
    go->transform()->SetPosition(position);
    auto* rb = go->AddComponent<Rigidbody>();
    rb->SetMass(o.radius * o.radius / (0.35f * 0.35f));
    rb->SetKinematic(o.kinematic);
    rb->SetLinearFactor({1, 1, 0});
    rb->SetAngularFactor({0, 0, 1});
    rb->SetDamping(0.05f, 0.2f);
    auto* col = go->AddComponent<CapsuleCollider>();
    col->SetRadius(o.radius);
    col->SetHeight(2.0f * o.radius);
    col->SetAxis(CapsuleCollider::Axis::Z);
    col->SetMaterial({0.4f, 0.05f});
    col->SetEnabled(o.colliderEnabled);
    rb->SetVelocity(o.velocity);
    return go;
}

/// Logs every contact hook with the step it came in and the other object's name.
struct ContactLog : Behaviour {
    struct Entry {
        ContactPhase phase;
        uint64_t frame;
        std::string other;
    };
    std::vector<Entry> entries;
    int Count(ContactPhase phase) const {
        int n = 0;
        for (const Entry& e : entries) n += e.phase == phase;
        return n;
    }

  protected:
    void Record(ContactPhase phase, const Contact& c) {
        entries.push_back(
            {phase, Time::frameCount(), c.gameObject ? c.gameObject->name : "<gone>"});
    }
    void OnContactEnter(const Contact& c) override { Record(ContactPhase::Enter, c); }
    void OnContactStay(const Contact& c) override { Record(ContactPhase::Stay, c); }
    void OnContactExit(const Contact& c) override { Record(ContactPhase::Exit, c); }
};

}  // namespace physics_test
