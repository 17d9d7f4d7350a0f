#include "Scripts/Ball.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Scripts/ProjectConst.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

using VeskStudio::Frame::_02_Manager::EventManager;

void Ball::MoveTo(const glm::vec3& position) {
    transform()->SetPosition({position.x, position.y, 0.0f});
}

void Ball::EnablePhysics() {
    if (rb) rb->SetKinematic(false);
    if (col) col->SetEnabled(true);
    if (rb) {
        rb->WakeUp();
        // This sets a velocity, not a force: with extraGravity 25 the bead starts at 25 units per
        // second downwards.
        rb->SetVelocity({0.0f, -extraGravity, 0.0f});
    }
    canBeMerged = true;
}

void Ball::OnEnable() {
    rb = gameObject()->GetComponent<engine::Rigidbody>();
    col = gameObject()->GetComponent<engine::CapsuleCollider>();
}

void Ball::OnDisable() {
    if (rb) rb->SetKinematic(true);
    if (col) col->SetEnabled(false);
    hasCollided = false;
    canBeMerged = false;
}

void Ball::OnContactEnter(const engine::Contact& contact) {
    DealWithCollision(contact);
}

bool Ball::WantsContactStay(bool settling) const {
    // A pair coming to rest is heard for the last time until it moves again: always looked at.
    return engine::Time::time() - lastCollisionCheckTime > collisionCheckInterval || !hasCollided ||
           settling;
}

void Ball::OnContactStay(const engine::Contact& contact) {
    if (!WantsContactStay(contact.settling)) return;
    lastCollisionCheckTime = engine::Time::time();
    DealWithCollision(contact);
}

void Ball::DealWithCollision(const engine::Contact& contact) {
    if (!canBeMerged) return;
    // Set before the other object is looked at, so touching something that is not a bead counts
    // too.
    hasCollided = true;
    engine::GameObject* other = contact.gameObject.Get();
    Ball* b = other ? other->GetComponent<Ball>() : nullptr;
    if (!b) return;
    if (b->ballType == ballType && b->canBeMerged && Id() < b->Id())
        EventManager::Instance->EventTrigger<Ball*, Ball*>(ProjectConst::OnBallCollision, this, b);
}
