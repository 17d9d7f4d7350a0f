// How the board's world holds a pile: heavy beads on light ones, and the container's planes.

#include "BoardFixture.h"
#include "tests/HeavyPile.h"

#include "content/game/GameScene.h"

namespace gametest {
namespace {

using content::BoardLayout;

// Nine of the heaviest beads on two rows of the lightest: at rest, no bead reaches deeper
// into the floor or a wall than the margins a player cannot see.
TEST_F(BoardTest, AHeavyPileRestsOnLightBeadsWithoutPressingThemIntoTheFloor) {
    gameOver->SetEnabled(false);
    std::vector<const Ball*> beads;
    heavy_pile::Build([&](BallType kind, glm::vec3 p) {
        Ball* b = Place(kind, p);
        beads.push_back(b);
        return b;
    });
    h.RunFor(10.0f);
    heavy_pile::Sink deepest;
    for (int frame = 0; frame < 300; ++frame) {  // the next 5 s
        h.RunFrames(1);
        for (const Ball* b : beads) deepest.Deepen(heavy_pile::SinkOf(*b));
    }
    EXPECT_LE(deepest.floor, 0.021f);
    EXPECT_LE(deepest.wall, 0.038f);
    int awake = 0;
    for (const Ball* b : beads) awake += !b->rb->IsSleeping();
    EXPECT_EQ(awake, 0) << "the pile comes to rest";
}

// Each kind weighs in proportion to its size: the biggest about six times the smallest.
TEST_F(BoardTest, ABeadsMassFollowsItsRadius) {
    const Ball* small = Place(BallType::ZISHIYING, {-3.0f, 0.0f, 0.0f});
    const Ball* big = Place(BallType::ZUMULV, {2.0f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(small->rb->mass(), 1.0f);
    EXPECT_NEAR(big->rb->mass(), Radius(BallType::ZUMULV) / Radius(BallType::ZISHIYING), 1e-4f);
    EXPECT_NEAR(big->rb->mass(), 6.3f, 0.05f);
}

}  // namespace
}  // namespace gametest
