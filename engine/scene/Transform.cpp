#include "engine/scene/Transform.h"

#include "engine/scene/GameObject.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

namespace engine {

glm::vec3 Transform::localEulerAngles() const {
    return glm::degrees(glm::eulerAngles(localRotation_));
}

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    SetLocalRotation(glm::quat(glm::radians(degrees)));
}

// Scale applies first, then rotation, then translation: with scale 2, no rotation and position
// (5,0,0), the point (1,0,0) becomes (7,0,0).
glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
    if (worldKept_) return world_;
    // Multiplied child-first as always, so a kept matrix equals a fresh one bit for bit.
    glm::mat4 m = localMatrix();
    for (Transform* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
    world_ = m;
    worldKept_ = true;
    return m;
}

void Transform::ForgetWorld() {
    // Every change walks its subtree: a moving bead has none, and a panel moves rarely.
    worldKept_ = false;
    if (GameObject* go = gameObject())
        for (const auto& child : go->children()) child->transform()->ForgetWorld();
}

glm::mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

glm::vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

glm::quat Transform::rotation() const {
    glm::quat r = localRotation_;
    for (Transform* p = parent(); p; p = p->parent()) r = p->localRotation_ * r;
    return r;
}

// Multiplies scales axis by axis and ignores rotation, so under a rotated parent with uneven scale
// it only approximates the true world scale.
glm::vec3 Transform::lossyScale() const {
    glm::vec3 s = localScale_;
    for (Transform* p = parent(); p; p = p->parent()) s *= p->localScale_;
    return s;
}

// With an unrotated parent at (10,0,0) and scale 2, world (14,0,0) is stored as local (2,0,0).
void Transform::SetPosition(const glm::vec3& world) {
    Transform* p = parent();
    SetLocalPosition(p ? p->InverseTransformPoint(world) : world);
}

void Transform::SetRotation(const glm::quat& world) {
    Transform* p = parent();
    SetLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

glm::vec3 Transform::eulerAngles() const {
    return glm::degrees(glm::eulerAngles(rotation()));
}

void Transform::SetEulerAngles(const glm::vec3& degrees) {
    SetRotation(glm::quat(glm::radians(degrees)));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

Transform* Transform::parent() const {
    GameObject* p = gameObject()->parent();
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorld) {
    GameObject* go = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == go->parent()) return;
    if (newParent && newParent->IsChildOf(this)) return;  // would make a cycle
    // Taken before the move, while the old parent chain still applies.
    glm::mat4 world = localToWorldMatrix();
    Scene* scene = target ? nullptr : go->scene();
    go->MoveTo(target, scene, -1);
    if (!keepWorld) return;
    glm::mat4 local = newParent ? newParent->worldToLocalMatrix() * world : world;
    // The first three columns are the scaled axes: a column (0,3,0) gives scale 3 and, once
    // divided by it, the axis (0,1,0).
    glm::vec3 scale{glm::length(glm::vec3(local[0])), glm::length(glm::vec3(local[1])),
                    glm::length(glm::vec3(local[2]))};
    glm::mat3 rot(glm::vec3(local[0]) / scale.x, glm::vec3(local[1]) / scale.y,
                  glm::vec3(local[2]) / scale.z);
    localPosition_ = glm::vec3(local[3]);
    localRotation_ = glm::normalize(glm::quat_cast(rot));
    localScale_ = scale;
    Touch();
}

Transform* Transform::root() const {
    const Transform* t = this;
    while (Transform* p = t->parent()) t = p;
    return const_cast<Transform*>(t);
}

int Transform::childCount() const {
    return static_cast<int>(gameObject()->children().size());
}

Transform* Transform::GetChild(int index) const {
    const auto& kids = gameObject()->children();
    if (index < 0 || index >= static_cast<int>(kids.size())) return nullptr;
    return kids[index]->transform();
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = gameObject()->Find(path);
    return found ? found->transform() : nullptr;
}

int Transform::GetSiblingIndex() const {
    const auto& list = gameObject()->OwnerList();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == gameObject()) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject* go = gameObject();
    go->MoveTo(go->parent(), go->parent() ? nullptr : go->scene(), index);
    Touch();
}

void Transform::SetAsLastSibling() {
    // Sibling places count from zero, so with 4 entries in the owner list the last is 3.
    SetSiblingIndex(static_cast<int>(gameObject()->OwnerList().size()) - 1);
}

// A transform counts as a child of itself, so SetParent also refuses to make one its own parent; a
// null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

}  // namespace engine
