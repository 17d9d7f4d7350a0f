#pragma once
// The unlock card's template, "UI_SCCardPanel": a new bracelet's picture and name.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& SCCardPanelPrefab();

}  // namespace content
