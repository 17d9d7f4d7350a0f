#include "engine/render/UiDrawList.h"

#include "engine/core/Log.h"

#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include <algorithm>

namespace engine {

namespace {
std::vector<UiDrawList*>& Registry() {
    static auto* lists = new std::vector<UiDrawList*>();  // outlives lists held by statics
    return *lists;
}

// A negative width means unclipped, while a width of 0 is a real clip that lets nothing through.
constexpr glm::vec4 kNoClip{0.0f, 0.0f, -1.0f, -1.0f};
// Signed-distance edges fade over this many pixels: crisp but not jagged.
constexpr float kEdgeSoftness = 1.0f;

// Sizes stop at 0 because a negative width would read as no clip. For example, {0, 0, 100, 100}
// with {150, 0, 50, 50} gives x0 = 150 and x1 = 100, so the width becomes 0 instead of -50.
glm::vec4 Intersect(glm::vec4 a, glm::vec4 b) {
    if (a.z < 0) return b;
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.z, b.x + b.z), y1 = std::min(a.y + a.w, b.y + b.w);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}
}  // namespace

UiDrawList::UiDrawList() {
    Registry().push_back(this);
}

UiDrawList::~UiDrawList() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

const std::vector<UiDrawList*>& UiDrawList::All() {
    return Registry();
}

// Also ends any recording and drops clips left on the stack. The version keeps counting up instead
// of restarting, so a rebuilt list differs from the one before. Visibility, sorting order and
// camera stay as set.
void UiDrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clipStack_.clear();
    record_ = nullptr;
    recordOnly_ = false;
    ++version_;
}

glm::vec4 UiDrawList::CurrentClip() const {
    return clipStack_.empty() ? kNoClip : clipStack_.back();
}

void UiDrawList::PushClipRect(glm::vec4 rect) {
    // The stack holds clips already intersected with their parents, so the top alone is the
    // current clip and a pop restores the outer one.
    clipStack_.push_back(Intersect(CurrentClip(), rect));
}

void UiDrawList::PopClipRect() {
    if (clipStack_.empty()) {
        Log::Error("UiDrawList::PopClipRect without a matching PushClipRect");
        return;
    }
    clipStack_.pop_back();
}

// Only the last batch is tried, which preserves submission order. A null texture or atlas fits any
// batch, and an empty slot is filled by the first quad that needs it: a shape, sprite A and text
// share one batch, then sprite B opens another.
UiBatch& UiDrawList::BatchFor(const Texture* texture, const Texture* atlas) {
    glm::vec4 clip = CurrentClip();
    if (!batches_.empty()) {
        UiBatch& last = batches_.back();
        bool sameClip = last.clip == clip;
        bool textureFits = !texture || !last.texture || last.texture == texture;
        bool atlasFits = !atlas || !last.atlas || last.atlas == atlas;
        if (sameClip && textureFits && atlasFits) {
            if (texture) last.texture = texture;
            if (atlas) last.atlas = atlas;
            return last;
        }
    }
    UiBatch batch;
    batch.texture = texture;
    batch.atlas = atlas;
    batch.clip = clip;
    // Taken before the caller appends its indices, so the batch starts exactly at its first quad.
    batch.firstIndex = static_cast<uint32_t>(indices_.size());
    batches_.push_back(batch);
    return batches_.back();
}

// The sink is held as a plain pointer and must stay alive until recording is stopped, redirected
// or cleared.
void UiDrawList::RecordInto(std::vector<UiQuadRecord>* sink) {
    record_ = sink;
    recordOnly_ = false;
    if (sink) sink->clear();
}

void UiDrawList::RecordOnlyInto(std::vector<UiQuadRecord>* sink) {
    RecordInto(sink);
    // Set after RecordInto, which resets the flag; a null sink therefore returns to normal
    // drawing.
    recordOnly_ = sink != nullptr;
}

void UiDrawList::AddRecorded(const std::vector<UiQuadRecord>& quads) {
    std::vector<UiQuadRecord>* recording = record_;
    // Pausing the recording keeps replayed quads out of the sink, which would otherwise grow while
    // being iterated if it is `quads` itself.
    record_ = nullptr;
    for (const UiQuadRecord& q : quads) AddVertexQuad(q.vertices, q.texture, q.atlas);
    record_ = recording;
}

bool UiDrawList::ReplaceRecorded(size_t firstVertex, const std::vector<UiQuadRecord>& before,
                                 const std::vector<UiQuadRecord>& after) {
    if (before.size() != after.size() || firstVertex + 4 * after.size() > vertices_.size())
        return false;
    for (size_t i = 0; i < after.size(); ++i)
        if (before[i].texture != after[i].texture || before[i].atlas != after[i].atlas)
            return false;
    UiVertex* at = vertices_.data() + firstVertex;
    for (const UiQuadRecord& q : after) at = std::copy(q.vertices.begin(), q.vertices.end(), at);
    ++version_;
    return true;
}

// Batches and records keep plain texture pointers, so the textures must outlive their use there.
void UiDrawList::AddVertexQuad(const std::array<UiVertex, 4>& quad, const Texture* texture,
                               const Texture* atlas) {
    if (record_) {
        record_->push_back({quad, texture, atlas});
        if (recordOnly_) return;
    }
    UiBatch& batch = BatchFor(texture, atlas);
    auto base = static_cast<uint32_t>(vertices_.size());
    vertices_.insert(vertices_.end(), quad.begin(), quad.end());
    // Two triangles share the diagonal from corner 0 to corner 2. Indices count from the start of
    // the list's whole buffer, not the batch: base 4 gives 4, 5, 6, 4, 6, 7.
    const uint32_t corners[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
    indices_.insert(indices_.end(), corners, corners + 6);
    batch.indexCount += 6;
    ++version_;
}

void UiDrawList::AddQuad(const UiQuad& quad) {
    float mode = static_cast<float>(quad.texture ? UiVertexMode::Textured : UiVertexMode::Shape);
    std::array<UiVertex, 4> v{};
    for (int i = 0; i < 4; ++i) {
        // An untextured quad is a shape with no rounding and a huge half size: solid.
        v[i] = {quad.corners[i], quad.texture ? quad.uvs[i] : glm::vec2(0.0f), quad.color,
                quad.texture ? glm::vec4(0.0f) : glm::vec4(1e6f, 1e6f, 0.0f, 1.0f), mode};
    }
    AddVertexQuad(v, quad.texture, nullptr);
}

void UiDrawList::AddSprite(const Sprite& sprite, glm::vec4 rect, glm::vec4 color) {
    UiQuad quad;
    quad.corners = {glm::vec2(rect.x, rect.y), glm::vec2(rect.x + rect.z, rect.y),
                    glm::vec2(rect.x + rect.z, rect.y + rect.w),
                    glm::vec2(rect.x, rect.y + rect.w)};
    glm::vec4 uv = sprite.uvRect();
    // The z and w of uvRect are used as far edges, not sizes. The bottom corners take w because v
    // grows downwards in the texture.
    quad.uvs = {glm::vec2(uv.x, uv.w), glm::vec2(uv.z, uv.w), glm::vec2(uv.z, uv.y),
                glm::vec2(uv.x, uv.y)};
    quad.texture = sprite.texture.get();
    quad.color = color;
    AddQuad(quad);
}

void UiDrawList::AddRect(glm::vec4 rect, glm::vec4 color) {
    UiQuad quad;
    quad.corners = {glm::vec2(rect.x, rect.y), glm::vec2(rect.x + rect.z, rect.y),
                    glm::vec2(rect.x + rect.z, rect.y + rect.w),
                    glm::vec2(rect.x, rect.y + rect.w)};
    quad.color = color;
    AddQuad(quad);
}

void UiDrawList::AddShapeQuad(glm::vec4 rect, float radius, float softness, glm::vec4 color) {
    glm::vec2 half(rect.z * 0.5f, rect.w * 0.5f);
    glm::vec2 centre(rect.x + half.x, rect.y + half.y);
    // A 100 x 40 rectangle limits the radius to 20.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // The fade spans `softness` pixels centred on the edge; the quad covers all of it.
    glm::vec2 reach = half + glm::vec2(softness * 0.5f + 1.0f);
    glm::vec4 shape(half, radius, softness);
    float mode = static_cast<float>(UiVertexMode::Shape);
    const glm::vec2 signs[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    std::array<UiVertex, 4> v{};
    for (int i = 0; i < 4; ++i) {
        // The offset from the centre doubles as uv, so interpolation gives each pixel its position
        // within the shape.
        glm::vec2 local = signs[i] * reach;
        v[i] = {centre + local, local, color, shape, mode};
    }
    AddVertexQuad(v, nullptr, nullptr);
}

// Draws back to front: shadow, outline, fill. The outline is a full shape with a smaller fill laid
// over it, so a translucent fill lets the outline colour show through.
void UiDrawList::AddRoundedRect(const UiRoundedRect& s) {
    if (s.rect.z <= 0 || s.rect.w <= 0) return;
    if (s.shadow > 0.0f) {
        glm::vec4 shadowRect(s.rect.x + s.shadowOffset.x, s.rect.y + s.shadowOffset.y, s.rect.z,
                             s.rect.w);
        // The fade is centred on the edge, so doubling the blur makes it reach that far outwards:
        // a shadow of 16 gives softness 32, 16 pixels on each side.
        AddShapeQuad(shadowRect, s.radius, s.shadow * 2.0f, s.shadowColor);
    }
    if (s.outlineWidth > 0.0f) {
        AddShapeQuad(s.rect, s.radius, kEdgeSoftness, s.outlineColor);
        float w = s.outlineWidth;
        // Shrinking the radius by the same width keeps the corners concentric: 100 x 40 with
        // radius 10 and outline 3 leaves 94 x 34 with radius 7. An outline too wide to leave an
        // inside draws no fill.
        glm::vec4 inner(s.rect.x + w, s.rect.y + w, s.rect.z - 2 * w, s.rect.w - 2 * w);
        if (inner.z > 0 && inner.w > 0)
            AddShapeQuad(inner, std::max(0.0f, s.radius - w), kEdgeSoftness, s.color);
        return;
    }
    AddShapeQuad(s.rect, s.radius, kEdgeSoftness, s.color);
}

void UiDrawList::AddHoleMask(const UiHoleMask& m) {
    if (m.rect.z <= 0 || m.rect.w <= 0) return;
    const glm::vec2 half = glm::max(m.holeHalfSize, glm::vec2(0.0f));
    const float corner = std::clamp(m.holeCornerRadius, 0.0f, std::min(half.x, half.y));
    const glm::vec4 hole = m.circle ? glm::vec4(0.0f, 0.0f, std::max(m.holeRadius, 0.0f), -1.0f)
                                    : glm::vec4(half, corner, 0.0f);
    const float mode = static_cast<float>(UiVertexMode::Hole);
    const glm::vec2 corners[4] = {{m.rect.x, m.rect.y},
                                  {m.rect.x + m.rect.z, m.rect.y},
                                  {m.rect.x + m.rect.z, m.rect.y + m.rect.w},
                                  {m.rect.x, m.rect.y + m.rect.w}};
    std::array<UiVertex, 4> v{};
    for (int i = 0; i < 4; ++i) v[i] = {corners[i], corners[i] - m.holeCenter, m.color, hole, mode};
    AddVertexQuad(v, nullptr, nullptr);
}

namespace {
/// A tag's colour stays as written; only the tint's alpha (fades, groups) reaches it.
glm::vec4 TintedColor(glm::vec4 color, bool tagged, glm::vec4 tint) {
    return tagged ? glm::vec4(glm::vec3(color), color.a * tint.a) : color * tint;
}
}  // namespace

void UiDrawList::AddText(const TextLayout& text, glm::vec2 topLeft, glm::vec4 tint) {
    if (text.glyphs.empty() || !text.atlas) return;
    float mode = static_cast<float>(UiVertexMode::Text);
    for (const GlyphQuad& g : text.glyphs) {
        glm::vec4 color = TintedColor(g.color, g.tagged, tint);
        // Box pixels grow downwards; target pixels grow upwards.
        float x0 = topLeft.x + g.min.x, x1 = topLeft.x + g.max.x;
        // With topLeft.y = 100, a glyph spanning 10 to 30 down the box lands between y0 = 70 and
        // y1 = 90, so the lower edge pairs with uvMax.y.
        float y0 = topLeft.y - g.max.y, y1 = topLeft.y - g.min.y;
        std::array<UiVertex, 4> v{
            UiVertex{{x0, y0}, {g.uvMin.x, g.uvMax.y}, color, glm::vec4(0.0f), mode},
            UiVertex{{x1, y0}, {g.uvMax.x, g.uvMax.y}, color, glm::vec4(0.0f), mode},
            UiVertex{{x1, y1}, {g.uvMax.x, g.uvMin.y}, color, glm::vec4(0.0f), mode},
            UiVertex{{x0, y1}, {g.uvMin.x, g.uvMin.y}, color, glm::vec4(0.0f), mode}};
        AddVertexQuad(v, nullptr, text.atlas.get());
    }
    // Underlines follow all glyphs and so cover them where they overlap. As shapes they need no
    // texture and can join the text's batch.
    for (const TextRule& rule : text.underlines) {
        const glm::vec2 size = rule.max - rule.min;
        AddShapeQuad({topLeft.x + rule.min.x, topLeft.y - rule.max.y, size.x, size.y}, 0.0f,
                     kEdgeSoftness, TintedColor(rule.color, rule.tagged, tint));
    }
}

}  // namespace engine
