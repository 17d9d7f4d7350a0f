#pragma once
// The collection's small templates: the card of an unlocked bracelet ("UI_SCItem"), the
// card of a made one ("UI_SCItemDiy", its beads round a ring) and the floating text of
// the 3D view ("UI_PCText", which rises and fades in its "move" state).

namespace engine {
struct Prefab;
}

namespace content {

/// A card's size in canvas units; the collection's grid uses it for its cells.
inline constexpr float kSCItemWidth = 290.0f;
inline constexpr float kSCItemHeight = 330.0f;
/// Bead pictures on a made bracelet's card.
inline constexpr int kSCItemBeadImages = 12;

const engine::Prefab& SCItemPrefab();
const engine::Prefab& SCItemDiyPrefab();
const engine::Prefab& PCTextPrefab();

/// A card's children's names.
namespace panels::sc_item {
inline constexpr const char* kCaption = "caption";  ///< the bracelet's name under its picture
}  // namespace panels::sc_item

}  // namespace content
