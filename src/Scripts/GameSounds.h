#pragma once
// GameSounds: the configuration's cues, played through the audio manager. Each call does
// nothing while the audio manager or the clip configuration is absent (a test board, a
// stopped boot), so callers never check.

namespace GameSounds {

void PlayButtonClick();
void PlayFillSc();
void PlayDropBall();
/// The clack of a bracelet turned on by one step.
void PlayBeadsMove();
/// One of the merge pops, drawn with the engine's seeded random numbers.
void PlayRandomMergePop();
/// Laid under the pop of a big merge: the drop's thud, so it lands heavier.
void PlayBigMerge();

}  // namespace GameSounds
