#pragma once
// The twelve gem kinds' colours (base -> highlight) in merge order, and materials for them.

#include "content/art/GemShaders.h"
#include "engine/render/Material.h"

#include <cstdint>
#include <memory>

namespace screenshot {

struct BeadKind {
    const char* name;
    uint32_t base;
    uint32_t highlight;
};

inline constexpr BeadKind kBeadKinds[12] = {
    {"ZISHIYING", 0x7B4FC2, 0xC9A8FF},   {"TIANQINGSHI", 0x4F9FD8, 0xBFE6FF},
    {"WEISHUIJING", 0xC9D3E0, 0xFFFFFF}, {"SHANHUSHI", 0xE86A5A, 0xFFC2B5},
    {"KONGQUESHI", 0x138A68, 0x7BE0B8},  {"DANBAISHI", 0xD8E2F2, 0xFFF4FF},
    {"HONGMANAO", 0xB3262B, 0xFF8A80},   {"BIXI", 0xE0508E, 0x9EE39A},
    {"HAILANBAO", 0x3FC1C9, 0xD2FBFF},   {"HUPO", 0xD98A1E, 0xFFD27A},
    {"YU", 0x5FAE6E, 0xD7F5D0},          {"ZUMULV", 0x0B7A48, 0x5CE3A0},
};
/// The opal's index: it shimmers.
inline constexpr int kOpal = 5;

inline glm::vec4 Color(uint32_t rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f,
            alpha};
}

inline std::shared_ptr<engine::Material> GemMaterial(int kind) {
    auto material = std::make_shared<engine::Material>(content::GemShaders::Gem());
    material->SetColor(Color(kBeadKinds[kind].base));
    material->SetVector(engine::Material::kHighlightColor, Color(kBeadKinds[kind].highlight));
    if (kind == kOpal) material->SetFloat("_Iridescence", 1.0f);
    return material;
}

}  // namespace screenshot
