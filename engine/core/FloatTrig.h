#pragma once
// Sine and cosine of floats that come out the same on every platform.
//
// The C libraries' sinf and cosf differ in the last bit now and then (each rounds its own
// approximation), and the physics integrates every turning body's rotation through them, so
// the same replay ended differently in the browser than on the desktop. These are computed
// in double with more accuracy than a float keeps, then rounded once: the result is the
// float nearest the true value but for the rarest ties, and the same everywhere.

namespace engine::trig {

/// sin(x): portable for |x| below 10^6; larger arguments use the library's double sine.
float Sin(float x);
/// cos(x): portable for |x| below 10^6; larger arguments use the library's double cosine.
float Cos(float x);
/// Both at once, each equal to Sin(x) and Cos(x).
void SinCos(float x, float& sine, float& cosine);

}  // namespace engine::trig
