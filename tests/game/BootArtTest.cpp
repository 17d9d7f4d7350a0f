// What boot paints and synthesises is a pure function of the content: the same bytes on
// every run, whichever thread made them. The digests below were taken from the one-thread
// painter on x86-64; a change to the art itself changes them on purpose (print them with
// BEADMERGE_PRINT_ART_DIGEST=1 and pin the new figures).

#include "content/Content.h"
#include "content/art/DiyBallArt.h"
#include "content/audio/GameClips.h"
#include "content/boot/BootScene.h"
#include "content/game/GamePrefabs.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

// Folds everything added to it into one running 64-bit hash. h carries over from one Add to the
// next, so the order of the calls is part of the result: the same pictures visited in another
// order give another digest.
struct Digest {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    void Add(const void* data, size_t size) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    void Add(const std::string& s) { Add(s.data(), s.size()); }
    void Add(const engine::Texture* t) {
        // A missing texture still adds bytes, so a picture that disappears changes the digest
        // instead of being passed over.
        if (!t) return Add("none");
        const int size[2] = {t->width(), t->height()};
        // The size goes in before the pixels: a 2 x 8 and a 4 x 4 picture with the same bytes must
        // not hash alike.
        Add(size, sizeof size);
        Add(t->pixels().data(), t->pixels().size());
    }
};

// Returns void because the ASSERT macros leave the function they stand in with a plain return.
void Boot(engine::testing::Harness& h) {
    content::RegisterScenes(h.engine().scenes());
    ASSERT_TRUE(h.LoadScene(content::kBootScene));
    ASSERT_FALSE(content::BootFailed());
}

uint64_t RegisteredPictures() {
    Digest d;
    for (const std::string folder : {"Sprites", "Textures"}) {
        for (const engine::Sprite* s : engine::Resources::LoadAll<engine::Sprite>(folder))
            d.Add(s->texture.get());
        for (const engine::Texture* t : engine::Resources::LoadAll<engine::Texture>(folder))
            d.Add(t);
    }
    for (int id = 0; id < content::kDiyBallCount; ++id)
        d.Add(content::DiyBallMaterial(id)->mainTexture.get());
    return d.h;
}

uint64_t MenuAndBoardPictures() {
    const content::GameArtSet& art = content::GameArt();
    Digest d;
    for (const auto& s :
         {art.background, art.roundedBox, art.glowDot, art.disc, art.flash, art.cat, art.floor})
        d.Add(s->texture.get());
    for (const auto& s : art.beads) d.Add(s->texture.get());
    return d.h;
}

uint64_t Sound() {
    Digest d;
    // The field key is not hashed; the clip's name and samples are, in the order GameClips()
    // yields them.
    for (const auto& [field, list] : content::audio::GameClips())
        for (const auto& clip : list) {
            d.Add(clip->name());
            // Samples are hashed as raw float bytes, with no tolerance: one differing bit in one
            // sample changes the digest.
            d.Add(clip->data().data(), clip->data().size() * sizeof(float));
        }
    return d.h;
}

TEST(BootArt, PaintsAndSynthesisesTheSameBytesAsTheOneThreadPainter) {
    engine::testing::Harness h;
    Boot(h);
    h.RunFor(0.5f);  // the menu is up
    const uint64_t pictures = RegisteredPictures(), menu = MenuAndBoardPictures(), sound = Sound();
    if (std::getenv("BEADMERGE_PRINT_ART_DIGEST"))
        std::printf("pictures 0x%016llx menu 0x%016llx sound 0x%016llx\n",
                    static_cast<unsigned long long>(pictures),
                    static_cast<unsigned long long>(menu), static_cast<unsigned long long>(sound));
#if !defined(__x86_64__)
    GTEST_SKIP()
        << "pinned on x86-64: another processor's libm and fused multiply-adds round differently";
#endif
    EXPECT_EQ(pictures, 0x369758c6f4131086ull);
    EXPECT_EQ(menu, 0x438182c460c6a8dcull);
    // Changed when sinf and cosf became the engine's own (the synthesiser's cosf with them):
    // the C library's were a step off the nearest float now and then.
    EXPECT_EQ(sound, 0x1f831dbd923ec0fdull);
}

}  // namespace
