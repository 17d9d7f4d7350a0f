#pragma once
// AnimationClip: keyframed curves on properties of an object and its children, plus
// events at given times. Authored in code:
//
//   auto show = std::make_shared<AnimationClip>();
//   show->length = 2.0f;
//   show->AddCurve("", AnimatedProperty::Alpha, {{0.0f, {0, 0, 0, 0}}, {0.3f, {1, 0, 0, 0}}});
//   show->AddEvent(0.0f, "StartShowAnimationEvent");
//   show->AddEvent(2.0f, "EndShowAnimationEvent");
//
// Values are vec4 whatever the property; a property reads the components it needs
// (x for alpha, fill and active; xyz for positions, scales and angles; rgba for colour).

#include "engine/tween/Ease.h"

#include <glm/vec4.hpp>

#include <string>
#include <vector>

namespace engine {

enum class AnimatedProperty {
    LocalPosition,
    LocalScale,
    LocalEulerAngles,  ///< degrees
    AnchoredPosition,  ///< UI rectangles: xy
    Color,             ///< a colour target (UI graphic, sprite)
    Alpha,             ///< a colour target's alpha, or a CanvasGroup's
    Fill,              ///< a fill target's amount
    Active,            ///< the object's active flag: x > 0.5; steps, never blends
};

struct Keyframe {
    float time = 0.0f;
    glm::vec4 value{0.0f};
    /// Easing from this key to the next.
    Ease ease = Ease::Linear;
};

struct PropertyCurve {
    std::string path;  ///< child path from the animator's object ("" is the object itself)
    AnimatedProperty property = AnimatedProperty::LocalPosition;
    std::vector<Keyframe> keys;  ///< sorted by time

    glm::vec4 Evaluate(float time) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
};

class AnimationClip {
  public:
    std::string name;
    float length = 1.0f;  ///< seconds
    bool loop = false;

    PropertyCurve& AddCurve(std::string path, AnimatedProperty property,
                            std::vector<Keyframe> keys);
    void AddEvent(float time, std::string functionName, std::string stringParameter = {});

    const std::vector<PropertyCurve>& curves() const { return curves_; }
    /// Sorted by time.
    const std::vector<AnimationEvent>& events() const { return events_; }

  private:
    std::vector<PropertyCurve> curves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
