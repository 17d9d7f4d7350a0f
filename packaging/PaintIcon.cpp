// beadmerge_icon: the app's icon in the hicolor sizes, painted by the game's own bead painter
// (all of the game's art is painted in code): a kind-1 bead on a tile of the board's
// background colours.
//   beadmerge_icon DIR NAME SIZE...   writes DIR/<SIZE>x<SIZE>/apps/NAME.png for each SIZE

#include "content/art/BeadKinds.h"
#include "content/art/GemImage.h"
#include "content/art/Painter.h"
#include "content/ui/Style.h"
#include "engine/render/PngEncoder.h"
#include "engine/render/Texture.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

/// `over` laid onto `under` at (x, y), both straight-alpha RGBA8.
void Composite(std::vector<uint8_t>& under, int size, const engine::Texture& over, int x, int y) {
    const std::vector<uint8_t>& src = over.pixels();
    for (int row = 0; row < over.height(); ++row)
        for (int col = 0; col < over.width(); ++col) {
            const size_t s = (static_cast<size_t>(row) * over.width() + col) * 4;
            const size_t d = (static_cast<size_t>(row + y) * size + col + x) * 4;
            const float a = src[s + 3] / 255.0f;
            const float b = under[d + 3] / 255.0f;
            const float out = a + b * (1.0f - a);
            for (int c = 0; c < 3; ++c) {
                const float mixed =
                    out > 0.0f ? (src[s + c] * a + under[d + c] * b * (1.0f - a)) / out : 0.0f;
                under[d + c] = static_cast<uint8_t>(mixed + 0.5f);
            }
            under[d + 3] = static_cast<uint8_t>(out * 255.0f + 0.5f);
        }
}

/// The rounded tile, its white shape tinted top to bottom with the board's background.
std::vector<uint8_t> Tile(int size) {
    auto shape = content::PaintRoundedRect(size, size, size * 0.22f);
    std::vector<uint8_t> pixels = shape->pixels();
    const glm::vec4 top = content::style::kBackdropTop, bottom = content::style::kBackdropBottom;
    for (int row = 0; row < size; ++row) {
        const glm::vec4 tint = top + (bottom - top) * (row / float(size > 1 ? size - 1 : 1));
        for (int col = 0; col < size; ++col) {
            uint8_t* p = &pixels[(static_cast<size_t>(row) * size + col) * 4];
            for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(p[c] * tint[c] + 0.5f);
        }
    }
    return pixels;
}

std::vector<uint8_t> Icon(int size) {
    std::vector<uint8_t> pixels = Tile(size);
    const content::BeadKind& kind = content::BeadKinds()[0];
    const int bead = size * 13 / 16;
    auto gem = content::GemImage::Paint(bead, kind.base, kind.highlight);
    Composite(pixels, size, *gem, (size - bead) / 2, (size - bead) / 2);
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: beadmerge_icon DIR NAME SIZE...\n");
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const std::string name = argv[2];
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        if (size < 8 || size > 1024) {
            std::fprintf(stderr, "beadmerge_icon: '%s' is not a size from 8 to 1024\n", argv[i]);
            return 2;
        }
        const std::string edge = std::to_string(size);
        const std::filesystem::path folder = dir / (edge + "x" + edge) / "apps";
        std::filesystem::create_directories(folder);
        if (!engine::PngEncoder::WriteFile(folder / (name + ".png"), Icon(size), size, size))
            return 1;
    }
    return 0;
}
