#pragma once
// AudioListener: the ears for positioned sounds, usually on the camera. The first enabled
// listener counts; without one, every sound plays as 2D.

#include "engine/scene/Behaviour.h"

namespace engine {

class AudioListener final : public Behaviour {
  protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
