#pragma once
// A heavy pile for the board: 22 of the lightest beads in two rows on the floor, 9 of the
// heaviest (kinds 10, 11, 12 in turn) dropped on them from both sides. Every bead gets a
// kind value of its own, so nothing merges and the pile only has to rest. The board's
// test and its benchmark build the same one.

#include "content/art/BeadKinds.h"
#include "content/game/GameScene.h"

#include "Scripts/Ball.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace heavy_pile {

constexpr int kLight = 22;
constexpr int kHeavy = 9;

/// `place` puts a bead of a kind at a point and returns it.
inline void Build(const std::function<Ball*(BallType, glm::vec3)>& place) {
    using content::BoardLayout;
    const float r1 = content::BeadRadius(BallType::ZISHIYING);
    const float spacing = 2.0f * r1 + 0.03f;
    const int perRow = kLight / 2;
    int id = 0;
    for (int i = 0; i < kLight; ++i) {
        const float x = -(perRow - 1) * spacing * 0.5f + (i % perRow) * spacing;
        const float y = BoardLayout::kFloorTop + r1 + 0.02f + (i / perRow) * spacing;
        place(BallType::ZISHIYING, {x, y, 0.0f})->ballType = static_cast<BallType>(100 + id++);
    }
    float y = BoardLayout::kFloorTop + 2.0f * spacing + 0.1f;
    for (int i = 0; i < kHeavy; ++i) {
        const auto kind = static_cast<BallType>(10 + i % 3);
        const float r = content::BeadRadius(kind);
        const float x = (i % 2 ? 1.0f : -1.0f) * (BoardLayout::kJarHalfWidth - r - 0.05f);
        place(kind, {x, y + r, 0.0f})->ballType = static_cast<BallType>(100 + id++);
        y += 2.0f * r + 0.1f;
    }
}

/// How far a bead's outline reaches into the floor and into the nearer wall (0 when clear).
struct Sink {
    float floor = 0.0f;
    float wall = 0.0f;

    void Deepen(const Sink& s) {
        floor = std::max(floor, s.floor);
        wall = std::max(wall, s.wall);
    }
};

inline Sink SinkOf(const Ball& ball) {
    using content::BoardLayout;
    const glm::vec3 p = ball.transform()->position();
    const float r = ball.transform()->lossyScale().x;  // a bead is scaled to its radius
    return {std::max(0.0f, r - (p.y - BoardLayout::kFloorTop)),
            std::max(0.0f, r - (BoardLayout::kJarHalfWidth - std::abs(p.x)))};
}

}  // namespace heavy_pile
