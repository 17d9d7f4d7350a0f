/*
 * Turns anchors, pivot and size into a rectangle and a local position, and maps points between its
 * plane, the world and the screen. Setters place only this rectangle; children keep their old
 * positions until their own ApplyLayout runs, so GetWorldCorners and the conversions that look up
 * the canvas settle the ancestor chain first. Position flows both ways: ApplyLayoutIn derives it
 * from anchoredPosition_, and OnTransformChanged derives anchoredPosition_ from a position set
 * directly. Sizes are computed on demand in rect() and cached against a shared counter.
 */
#include "engine/ui/RectTransform.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

#include <glm/geometric.hpp>

#include <cmath>
#include <vector>

namespace engine::ui {

RectTransform* RectTransform::Create(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    auto* rt = go->ReplaceTransform<RectTransform>();
    rt->ApplyLayout();
    return rt;
}

RectTransform& RectTransform::SetAnchorMin(glm::vec2 v) {
    anchorMin_ = v;
    // The counter is static, so this drops the cached rect() of every rectangle; children
    // stretched to this one depend on that.
    ++sizeVersion_;
    ApplyLayout();
    return *this;
}

RectTransform& RectTransform::SetAnchorMax(glm::vec2 v) {
    anchorMax_ = v;
    ++sizeVersion_;
    ApplyLayout();
    return *this;
}

RectTransform& RectTransform::SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    ++sizeVersion_;
    ApplyLayout();
    return *this;
}

RectTransform& RectTransform::SetPivot(glm::vec2 v) {
    pivot_ = v;
    ++sizeVersion_;
    ApplyLayout();
    return *this;
}

// sizeVersion_ stays as it is: rect() is relative to the pivot, so a move changes no cached
// rectangle.
RectTransform& RectTransform::SetAnchoredPosition(glm::vec2 v) {
    anchoredPosition_ = v;
    ApplyLayout();
    return *this;
}

RectTransform& RectTransform::SetSizeDelta(glm::vec2 v) {
    sizeDelta_ = v;
    ++sizeVersion_;
    ApplyLayout();
    return *this;
}

RectTransform& RectTransform::Stretch(float inset) {
    anchorMin_ = glm::vec2(0.0f);
    anchorMax_ = glm::vec2(1.0f);
    pivot_ = glm::vec2(0.5f);
    anchoredPosition_ = glm::vec2(0.0f);
    // Inset 10 in a parent 400 wide gives -20, so a width of 380 centred with 10 free on each
    // side.
    sizeDelta_ = glm::vec2(-2.0f * inset);
    ++sizeVersion_;
    ApplyLayout();
    return *this;
}

RectTransform& RectTransform::Place(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
    anchorMin_ = anchorMax_ = pivot_ = anchor;
    anchoredPosition_ = position;
    sizeDelta_ = size;
    ++sizeVersion_;
    ApplyLayout();
    return *this;
}

Rect RectTransform::parentRect() const {
    RectTransform* p = parent() ? parent()->As<RectTransform>() : nullptr;
    return p ? p->rect() : Rect{};
}

Rect RectTransform::rect() const {
    // Kept until some rectangle's size values or some object's parent change.
    const uint64_t version = sizeVersion_ + Transform::parentVersion();
    if (rectVersion_ == version) return rect_;
    // A parent 400 wide, anchors 0 and 0.5 and sizeDelta 20 give 400 * 0.5 + 20 = 220; pivot 0.5
    // then puts min at -110 and max at 110.
    const glm::vec2 size = parentRect().size() * (anchorMax_ - anchorMin_) + sizeDelta_;
    const glm::vec2 min = -pivot_ * size;
    rect_ = Rect{min, min + size};
    rectVersion_ = version;
    return rect_;
}

glm::vec2 RectTransform::AnchorReference(const Rect& parent) const {
    // Where the pivot sits when anchoredPosition is zero.
    return parent.PointAt(anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

void RectTransform::ApplyLayout() {
    if (!gameObject()) return;
    ApplyLayoutIn(parentRect());
}

void RectTransform::ApplyLayoutIn(const Rect& parent) {
    if (!gameObject()) return;
    const glm::vec2 xy = AnchorReference(parent) + anchoredPosition_;
    const glm::vec3& now = localPosition();
    if (now.x == xy.x && now.y == xy.y) return;
    // Keeps OnTransformChanged from computing anchoredPosition_ back out of the position being
    // written, which would let rounding creep into the stored value.
    applying_ = true;
    SetLocalPosition(glm::vec3(xy, now.z));
    applying_ = false;
}

// Const for callers, yet it may move this rectangle and its ancestors. Plain transforms in the
// chain are passed over without ending the walk.
void RectTransform::SettleLayout() const {
    std::vector<RectTransform*> chain;
    for (Transform* t = const_cast<RectTransform*>(this); t; t = t->parent())
        if (auto* rt = t->As<RectTransform>()) chain.push_back(rt);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->ApplyLayout();
}

void RectTransform::OnTransformChanged() {
    if (applying_ || !gameObject()) return;
    anchoredPosition_ = glm::vec2(localPosition()) - AnchorReference(parentRect());
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
    SettleLayout();
    const Rect r = rect();
    const glm::mat4 m = localToWorldMatrix();
    auto world = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
    return {world(r.min.x, r.min.y), world(r.min.x, r.max.y), world(r.max.x, r.max.y),
            world(r.max.x, r.min.y)};
}

Canvas* RectTransform::canvas() const {
    return Canvas::RootCanvasOf(gameObject());
}

Rect RectTransform::ScreenRect() const {
    Canvas* c = canvas();
    if (!c) return {};
    // Inside-out bounds, so the first corner sets both ends. All four corners count because a
    // rotated rectangle can have any of them outermost.
    Rect out{glm::vec2(INFINITY), glm::vec2(-INFINITY)};
    for (const glm::vec3& corner : GetWorldCorners()) {
        const glm::vec2 s = c->WorldToScreen(corner);
        out.min = glm::min(out.min, s);
        out.max = glm::max(out.max, s);
    }
    return out;
}

bool RectTransform::ScreenPointToLocal(glm::vec2 screen, glm::vec2& local) const {
    SettleLayout();
    Canvas* c = canvas();
    return c && ScreenPointToLocal(screen, local, *c);
}

// Does not settle the layout, so the caller must have done so if ancestors may have changed.
bool RectTransform::ScreenPointToLocal(glm::vec2 screen, glm::vec2& local, const Canvas& c) const {
    return RayToLocal(c.ScreenRay(screen), local);
}

bool RectTransform::RayToLocal(const Ray& ray, glm::vec2& local) const {
    const glm::mat4 m = localToWorldMatrix();
    const glm::vec3 origin(m[3]);
    // The length of the z axis would cancel out of distance, but the parallel test below needs a
    // unit normal to be independent of scale.
    const glm::vec3 normal = glm::normalize(glm::vec3(m[2]));
    const float facing = glm::dot(ray.direction, normal);
    if (std::abs(facing) < 1e-6f) return false;
    const float distance = glm::dot(origin - ray.origin, normal) / facing;
    const glm::vec3 hit = ray.GetPoint(distance);
    local = glm::vec2(glm::inverse(m) * glm::vec4(hit, 1.0f));
    return true;
}

glm::vec2 RectTransform::LocalToScreen(glm::vec2 local) const {
    SettleLayout();
    Canvas* c = canvas();
    if (!c) return local;
    return c->WorldToScreen(TransformPoint(glm::vec3(local, 0.0f)));
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    glm::vec2 local;
    return ScreenPointToLocal(screen, local) && rect().Contains(local);
}

}  // namespace engine::ui
