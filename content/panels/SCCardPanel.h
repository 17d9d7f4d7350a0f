#pragma once
// The unlock card's template, "UI_SCCardPanel": a new bracelet's picture and name.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& SCCardPanelPrefab();

/// Its children's names, as the builder makes them; tests compose paths from these.
namespace panels::sc_card {
inline constexpr const char* kCard = "card";
inline constexpr const char* kFrame = "frame";              ///< in kCard
inline constexpr const char* kScContainer = "scContainer";  ///< in kFrame: the picture
inline constexpr const char* kScNameText = "scNameText";    ///< in kCard
}  // namespace panels::sc_card

}  // namespace content
