/*
 * Works out the distance falloff and left-right balance of a source, then blends them with the
 * plain 2D level and scales by volume.
 */
#include "engine/audio/SpatialGains.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace engine {

namespace {

// With minDistance 2, a source 8 away gets 2 / 8 = 0.25. The small floor on the near distance
// keeps a minDistance of 0 from silencing the source everywhere.
float Attenuation(const AudioSource& source, float distance) {
    if (distance > source.maxDistance) return 0.0f;
    float near = std::max(source.minDistance, 1e-4f);
    return distance <= near ? 1.0f : near / distance;
}

StereoGains Positioned(const AudioSource& source, const AudioListener& listener) {
    glm::vec3 offset = source.transform()->position() - listener.transform()->position();
    float distance = glm::length(offset);
    float attenuation = Attenuation(source, distance);
    // Balance, not equal-power panning: the centre stays at full level like a 2D sound.
    float side =
        distance > 1e-6f ? glm::dot(offset / distance, listener.transform()->right()) : 0.0f;
    // A side of 0.6, towards the right, gives left 0.4 and right 1 before attenuation.
    return {attenuation * std::min(1.0f, 1.0f - side), attenuation * std::min(1.0f, 1.0f + side)};
}

}  // namespace

StereoGains ComputeGains(const AudioSource& source, const AudioListener* listener) {
    if (source.mute) return {0.0f, 0.0f};
    float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    StereoGains g;
    if (listener && blend > 0.0f) {
        StereoGains p = Positioned(source, *listener);
        // Blend 0.5 with a positioned gain of 0.4 gives 0.7.
        g.left = 1.0f + blend * (p.left - 1.0f);
        g.right = 1.0f + blend * (p.right - 1.0f);
    }
    return {g.left * source.volume, g.right * source.volume};
}

}  // namespace engine
