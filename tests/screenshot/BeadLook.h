#pragma once
// The twelve gem kinds' colours (base -> highlight) in merge order, as the content authors
// them, and materials for them.

#include "Scripts/GemLook.h"
#include "content/art/BeadKinds.h"
#include "content/art/GemShaders.h"
#include "content/ui/Style.h"
#include "engine/render/Material.h"

#include <array>
#include <cstdint>
#include <memory>

namespace screenshot {

struct BeadKind {
    const char* name;
    uint32_t base;
    uint32_t highlight;
};

inline const std::array<BeadKind, content::kBeadKindCount> kBeadKinds = [] {
    std::array<BeadKind, content::kBeadKindCount> out{};
    for (size_t k = 0; k < out.size(); ++k) {
        const content::BeadKind& kind = content::BeadKinds()[k];
        out[k] = {kind.gemName, kind.baseRgb, kind.highlightRgb};
    }
    return out;
}();
/// The opal's index: it shimmers.
inline constexpr int kOpal = 5;

inline glm::vec4 Color(uint32_t rgb, float alpha = 1.0f) {
    return content::style::Rgb(rgb, alpha);
}

inline std::shared_ptr<engine::Material> GemMaterial(int kind) {
    auto material = std::make_shared<engine::Material>(content::GemShaders::Gem());
    material->SetColor(Color(kBeadKinds[kind].base));
    material->SetVector(GemLook::HighlightColor, Color(kBeadKinds[kind].highlight));
    if (kind == kOpal) material->SetFloat("_Iridescence", 1.0f);
    return material;
}

}  // namespace screenshot
