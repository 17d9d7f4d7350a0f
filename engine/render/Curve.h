#pragma once
// Curve: a value over 0..1 given by keys, linear between them, flat past the ends.
// A trail's width over its length, a particle's size over its life.

#include <vector>

namespace engine {

class Curve {
  public:
    Curve() = default;
    /// A constant curve.
    Curve(float value) : keys_{{0.0f, value}} {}
    /// From `start` at 0 to `end` at 1.
    static Curve Linear(float start, float end);

    void AddKey(float time, float value);
    float Evaluate(float time) const;

  private:
    struct Key {
        float time;
        float value;
    };
    std::vector<Key> keys_;
};

}  // namespace engine
