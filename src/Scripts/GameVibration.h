#pragma once
// GameVibration: every vibration the game makes goes through here, so the player's
// vibration switch is respected everywhere. Without a settings record it vibrates.

namespace GameVibration {

void Vibrate(int milliseconds);

}  // namespace GameVibration
