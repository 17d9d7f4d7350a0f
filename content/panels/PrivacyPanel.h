#pragma once
// The privacy notice's template, "UI_PravacyPanel": the notice in a scroll view, 同意 and 拒绝.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& PrivacyPanelPrefab();

}  // namespace content
