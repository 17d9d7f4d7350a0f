#pragma once
// The mark of a button that plays a rewarded video: a white "play" triangle on a faint
// disc, before the label, which moves right to make room.

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace content::style {

inline constexpr const char* kVideoMark = "videoMark";

/// Adds the mark (child kVideoMark) to a primary button and returns it.
engine::GameObject* AddVideoMark(engine::ui::Button* button, float labelFontSize = 50.0f);

}  // namespace content::style
