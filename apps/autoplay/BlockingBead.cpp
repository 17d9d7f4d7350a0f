#include "apps/autoplay/BlockingBead.h"

#include "content/art/BeadKinds.h"

#include "Scripts/Ball.h"
#include "Scripts/Managers/BallManager.h"
#include "engine/scene/GameObject.h"

#include <glm/geometric.hpp>

#include <vector>

namespace autoplay {

namespace {

struct Resting {
    Ball* ball;
    glm::vec2 at;
    float radius;
};

std::vector<Resting> RestingBeads(const BallManager& balls) {
    std::vector<Resting> out;
    if (!balls.ballParent) return out;
    for (const auto& child : balls.ballParent->gameObject()->children()) {
        Ball* b = child->GetComponent<Ball>();
        if (!b || !child->activeInHierarchy() || !b->CanBeMerged()) continue;
        const glm::vec3 p = child->transform()->position();
        out.push_back({b, {p.x, p.y}, content::BeadRadius(b->ballType)});
    }
    return out;
}

/// Whether `m` sits in the gap between `a` and `b`: near the line joining them, between
/// them along it, and the gap no wider than `m` itself fills.
bool Separates(const Resting& m, const Resting& a, const Resting& b) {
    const glm::vec2 ab = b.at - a.at;
    const float length = glm::length(ab);
    if (length < 1e-4f) return false;
    const float gap = length - a.radius - b.radius;
    if (gap <= 0.05f || gap > 2.0f * m.radius + 0.3f) return false;
    const glm::vec2 along = ab / length;
    const float t = glm::dot(m.at - a.at, along);
    if (t < a.radius * 0.5f || t > length - b.radius * 0.5f) return false;
    const glm::vec2 nearest = a.at + along * t;
    return glm::length(m.at - nearest) < m.radius + 0.1f;
}

}  // namespace

Ball* MostBlockingBead(const BallManager& balls) {
    const std::vector<Resting> beads = RestingBeads(balls);
    Ball* best = nullptr;
    int bestPairs = 0;
    for (const Resting& m : beads) {
        int pairs = 0;
        for (size_t i = 0; i < beads.size(); ++i)
            for (size_t j = i + 1; j < beads.size(); ++j) {
                const Resting& a = beads[i];
                const Resting& b = beads[j];
                if (a.ball == m.ball || b.ball == m.ball) continue;
                if (a.ball->ballType != b.ball->ballType || a.ball->ballType == m.ball->ballType)
                    continue;
                if (Separates(m, a, b)) ++pairs;
            }
        // More pairs freed wins; between equals the smaller bead is the cheaper loss.
        if (pairs > bestPairs ||
            (pairs == bestPairs && pairs > 0 && m.ball->ballType < best->ballType)) {
            best = m.ball;
            bestPairs = pairs;
        }
    }
    return best;
}

Ball* BeadToPick(const BallManager& balls) {
    if (Ball* blocking = MostBlockingBead(balls)) return blocking;
    Ball* smallest = nullptr;
    for (const Resting& r : RestingBeads(balls))
        if (!smallest || r.ball->ballType < smallest->ballType) smallest = r.ball;
    return smallest;
}

}  // namespace autoplay
