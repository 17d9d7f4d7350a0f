#pragma once
// The game's bead looks, registered with engine::ShaderRegistry at boot (or on first use)
// and compiled by the device from there. GemImage paints the Gem look on the CPU; change
// both together.
//   Gem      lit polished bead: soft key light, specular highlight, rim, and an inner
//            gradient from the main colour to "_HighlightColor"; "_Iridescence" 0..1
//            adds an opal's shifting film. A main texture over the sphere's uv may add
//            veins or flecks: its rgb replaces the main colour by 1 - its alpha (white:
//            none); GemImage::Paint takes the same pattern.
//   SoftGem  the Gem look whose outline fades over its last pixel (drawn with coverage
//            blending): smooth edges with no multisampling, over whatever was drawn behind
//            it first. The board's beads use it; draw their backdrop before them.
//   Bracelet the gem look revealed from the bottom up to object-space y = "_FillAmount"
//            (-5.5 shows nothing of a ring of radius 5, 5 shows it all); the rest is a
//            pale ghost of the beads, and a soft glowing band marks the fill line.
//            Draw a bracelet as one mesh (Mesh::Combine of its beads and cord, each bead's
//            base and highlight colours in the parts' colours) so y is the ring's own.
//            One mesh can serve many bracelets through a palette main texture: u picks a
//            bead's column (give its vertices that uv.x), the top row multiplies its base
//            colour (alpha < 1 adds the opal's film), the bottom row its highlight; use
//            nearest filtering. Without a texture (white) the vertex colours stand.

#include "engine/render/Shader.h"

#include <memory>

namespace content {

class GemShaders {
  public:
    /// Registers "Gem", "SoftGem" and "Bracelet" (boot calls it; each is also registered on first
    /// use).
    static void Register();
    static std::shared_ptr<engine::Shader> Gem();
    static std::shared_ptr<engine::Shader> SoftGem();
    static std::shared_ptr<engine::Shader> Bracelet();
};

}  // namespace content
