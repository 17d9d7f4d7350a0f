#pragma once
// The gem looks' highlight colour, a vector property of their materials. The gem shaders
// take it per instance, so beads of every kind and highlight share one instanced draw.

struct GemLook {
    static constexpr const char* HighlightColor = "_HighlightColor";
};
