#pragma once
// The toast line on the persistent canvas: a dark rose pill with one line of white text.
// Its "Show" state slides the pill up into place and fades it in, holds it for 1.5 s and
// fades it out, reporting its start and end to UITips (which queues the next tip).

#include "engine/scene/Prefab.h"

namespace content {

/// How long one tip is on screen: in, hold, out.
inline constexpr float kTipInSeconds = 0.3f;
inline constexpr float kTipHoldSeconds = 1.5f;
inline constexpr float kTipOutSeconds = 0.4f;
inline constexpr float kTipShowSeconds = kTipInSeconds + kTipHoldSeconds + kTipOutSeconds;

/// "UITips": CanvasGroup, pill Image, Animator and UITips on the root, the label
/// "infoText" under it. Hidden (alpha 0) until the first tip.
const engine::Prefab& TipsPrefab();

/// Its name and its child's (PanelPaths.h composes the path on the screen canvas).
namespace panels::tips {
inline constexpr const char* kName = "UITips";
inline constexpr const char* kInfoText = "infoText";
}  // namespace panels::tips

}  // namespace content
