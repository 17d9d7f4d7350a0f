#pragma once
// Image: a sprite (or a plain colour) stretched over its rectangle.
//  - Simple: the whole sprite over the rectangle; with cornerRadius or shadow and no
//    sprite it is a rounded panel drawn as a signed distance.
//  - Sliced: nine patches; the sprite's `border` (pixels: left, bottom, right, top)
//    keeps its corners unscaled.
//  - Filled: only `fillAmount` of it shows, horizontally, vertically or radially.
//  - With a hole-mask material (BuiltinShaders::UiRectHoleMask / UiCircleHoleMask): its
//    colour over the rectangle except the hole the material's properties place.

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/FillTarget.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

#include <memory>

namespace engine::ui {

class Image final : public Graphic, public FillTarget {
  public:
    enum class Type { Simple, Sliced, Filled };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = 0;
    bool fillClockwise = true;
    /// Sliced borders in sprite pixels: left, bottom, right, top.
    glm::vec4 border{0.0f};
    /// Rounded panels (no sprite): corner radius and drop-shadow blur in canvas units.
    float cornerRadius = 0.0f;
    float shadow = 0.0f;
    glm::vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.35f};
    glm::vec2 shadowOffset{0.0f, -6.0f};
    /// Null: drawn as its type says. Only the hole-mask materials change how it draws.
    std::shared_ptr<Material> material;

    float fillAmount() const { return fillAmount_; }
    /// Clamped to [0, 1].
    void SetFillAmount(float amount);
    void SetSprite(std::shared_ptr<const Sprite> s) { sprite = std::move(s); }
    /// A sprite owned elsewhere for the whole run (a configuration asset): not kept alive here.
    void SetSprite(const Sprite* s) {
        sprite = std::shared_ptr<const Sprite>(std::shared_ptr<const Sprite>(), s);
    }

    Object* tweenOwner() override { return this; }
    float tweenFill() const override { return fillAmount_; }
    void SetTweenFill(float amount) override { SetFillAmount(amount); }

    void Emit(UiDrawList& list, const DrawContext& context) override;
    bool DrawsAsBefore(const DrawContext& context) override;

  private:
    /// True when `material` is a hole mask and the mask was drawn.
    bool EmitHoleMask(UiDrawList& list, const DrawContext& context, glm::vec4 color);
    void EmitSimple(UiDrawList& list, const DrawContext& context, glm::vec4 color);
    void EmitRounded(UiDrawList& list, const DrawContext& context, glm::vec4 color);
    void EmitSliced(UiDrawList& list, const DrawContext& context, glm::vec4 color);
    void EmitFilled(UiDrawList& list, const DrawContext& context, glm::vec4 color);
    /// A quad given in normalized rectangle coordinates, with matching sprite uvs.
    void EmitNormalizedQuad(UiDrawList& list, const DrawContext& context, const FillQuad& quad,
                            const FillQuad& uvQuad, glm::vec4 color);

    /// The fields of its own that its last draws were made from, without padding.
    struct Look {
        const Sprite* sprite = nullptr;  // a sprite never changes once made
        Type type = Type::Simple;
        FillMethod fillMethod = FillMethod::Horizontal;
        FillOrigin fillOrigin = 0;
        uint32_t fillClockwise = 0;
        float fillAmount = 0.0f;
        float cornerRadius = 0.0f;
        float shadow = 0.0f;
        uint32_t hasMaterial = 0;
        glm::vec4 border{0.0f};
        glm::vec4 shadowColor{0.0f};
        glm::vec2 shadowOffset{0.0f};
    };

    float fillAmount_ = 1.0f;
    Look drawnLook_;
};

}  // namespace engine::ui
