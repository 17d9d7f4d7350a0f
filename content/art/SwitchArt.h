#pragma once
// The settings panel's switch pictures: a rounded track with a knob, rose and knob right
// when on, grey and knob left when off.

namespace engine {
class Sprite;
}

namespace content {

const engine::Sprite* SwitchSprite(bool on);

}  // namespace content
