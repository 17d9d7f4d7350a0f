#include "content/art/BeadKinds.h"

#include "content/ui/Style.h"

#include <cmath>

namespace content {

namespace {
constexpr float kFirstBeadRadius = 0.4725f;
constexpr float kBeadRadiusGrowth = 1.182f;
}  // namespace

// Kind 1 gets the first radius unchanged; kind 3 gets 0.4725 * 1.182 * 1.182, about 0.660.
float BeadRadius(BallType type) {
    return kFirstBeadRadius *
           std::pow(kBeadRadiusGrowth, static_cast<float>(static_cast<int>(type) - 1));
}

float BeadMass(float radius) {
    return radius / kFirstBeadRadius;
}

const std::array<BeadKind, kBeadKindCount>& BeadKinds() {
    static const std::array<BeadKind, kBeadKindCount> kinds = [] {
        struct Row {
            const char* name;
            unsigned base, highlight;
            float weight;
        };
        const Row rows[kBeadKindCount] = {
            {"紫石英", 0x7B4FC2, 0xC9A8FF, 0.25f}, {"天青石", 0x4F9FD8, 0xBFE6FF, 0.25f},
            {"微水晶", 0xC9D3E0, 0xFFFFFF, 0.20f}, {"珊瑚石", 0xE86A5A, 0xFFC2B5, 0.15f},
            {"孔雀石", 0x138A68, 0x7BE0B8, 0.15f}, {"蛋白石", 0xD8E2F2, 0xFFF4FF, 0.0f},
            {"红玛瑙", 0xB3262B, 0xFF8A80, 0.0f},  {"碧玺", 0xE0508E, 0x9EE39A, 0.0f},
            {"海蓝宝", 0x3FC1C9, 0xD2FBFF, 0.0f},  {"琥珀", 0xD98A1E, 0xFFD27A, 0.0f},
            {"玉", 0x5FAE6E, 0xD7F5D0, 0.0f},      {"祖母绿", 0x0B7A48, 0x5CE3A0, 0.0f},
        };
        std::array<BeadKind, kBeadKindCount> out{};
        for (int k = 0; k < kBeadKindCount; ++k) {
            const Row& r = rows[k];
            const auto type = static_cast<BallType>(k + 1);
            out[k] = {
                type,     r.name, style::Rgb(r.base), style::Rgb(r.highlight), BeadRadius(type),
                r.weight, r.base, r.highlight};
        }
        return out;
    }();
    return kinds;
}

const BeadKind& BeadKindOf(BallType type) {
    int k = static_cast<int>(type);
    return BeadKinds()[static_cast<size_t>(
        k < 1 ? 0 : (k > kBeadKindCount ? kBeadKindCount - 1 : k - 1))];
}

}  // namespace content
