#pragma once
// The collection's template, "UI_PCPanel": the tabs, the scrolling grid of cards and its
// hint, the 3D view with its own camera, and the text menu with its entry box.

namespace engine {
struct Prefab;
}

namespace content {

const engine::Prefab& PCPanelPrefab();

/// Its children's names, as the builder makes them (PanelPaths.h composes the paths).
namespace panels::pc {
inline constexpr const char* kBackBtn = "backBtn";
inline constexpr const char* kFrameObject = "frameObject";
inline constexpr const char* kUnlockBtn = "unlockBtn";
inline constexpr const char* kDiyBtn = "diyBtn";
inline constexpr const char* kList = "list";
inline constexpr const char* kViewport = "viewport";
inline constexpr const char* kScItemContainer = "scItemContainer";
inline constexpr const char* kHintText = "hintText";
inline constexpr const char* kTextBtn = "textBtn";
inline constexpr const char* kTextBtnContainer = "textBtnContainer";
inline constexpr const char* kDiyTextBtn = "diyTextBtn";
inline constexpr const char* kNoneTextBtn = "noneTextBtn";
inline constexpr const char* kTextEditor = "textEditor";
inline constexpr const char* kInputField = "inputField";
inline constexpr const char* kTextEditorBtn = "textEditorBtn";
inline constexpr const char* kTextParent = "textParent";
}  // namespace panels::pc

}  // namespace content
