#pragma once
// Transform: position, rotation and scale relative to the parent. The hierarchy itself
// (parent, ordered children) is owned by the GameObjects; these calls forward to it.

#include "engine/scene/Component.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <string_view>

namespace engine {

class Transform : public Component {
  public:
    Transform() = default;

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p) {
        localPosition_ = p;
        Touch();
    }
    void SetLocalRotation(const glm::quat& r) {
        localRotation_ = r;
        Touch();
    }
    void SetLocalPositionAndRotation(const glm::vec3& p, const glm::quat& r) {
        localPosition_ = p;
        localRotation_ = r;
        Touch();
    }
    void SetLocalScale(const glm::vec3& s) {
        localScale_ = s;
        Touch();
    }
    /// Degrees, applied z then x then y.
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    glm::quat rotation() const;
    glm::vec3 lossyScale() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    void Translate(const glm::vec3& worldDelta) { SetPosition(position() + worldDelta); }

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorldMatrix() const;
    /// The same without a copy: for a reader each frame (the UI's draw checks).
    const glm::mat4& localToWorldKept() const {
        if (!worldKept_) localToWorldMatrix();
        return world_;
    }
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return rotation() * local; }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

    // Hierarchy.
    Transform* parent() const;
    /// Re-parents; with keepWorld the world placement stays, else the local one does.
    /// A null parent makes the object a root of its scene.
    void SetParent(Transform* parent, bool keepWorld = true);
    Transform* root() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    /// A direct child by name; "a/b" walks down a path.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

    /// Bumped by every change of the local placement; lets systems notice moves.
    uint32_t changeCount() const { return changeCount_; }
    /// Bumped whenever any object gets a new parent or sibling place: while it stands
    /// still, the UI's rectangles computed earlier still hold.
    static uint64_t parentVersion() { return parentVersion_; }
    static void NoteParentChanged() { ++parentVersion_; }
    /// Forgets the kept world matrices of this transform and everything under it.
    void ForgetWorld();

  protected:
    virtual void OnTransformChanged() {}

  private:
    void Touch() {
        ++changeCount_;
        ForgetWorld();
        OnTransformChanged();
    }

    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    uint32_t changeCount_ = 0;
    mutable glm::mat4 world_{1.0f};
    mutable bool worldKept_ = false;  ///< world_ holds; cleared with the whole subtree
    static inline uint64_t parentVersion_ = 1;
};

}  // namespace engine
