// No bead ever leaves the container: 300 seeded drops, checked every frame.

#include "BoardFixture.h"

#include "Scripts/UI/UI_LogicalManager.h"
#include "apps/autoplay/AutoPlayer.h"

namespace gametest {
namespace {

TEST_F(BoardTest, ThreeHundredDropsNeverLeaveTheContainer) {
    gameOver->SetEnabled(false);  // keep playing past a full board
    // The merge-bar reward's pop-up would pause the board at the 80th merge.
    UI_LogicalManager::Instance->UI_ProgressBarRewardPanel = nullptr;
    engine::Random rng(20261223);
    int escaped = 0, drops = 0;
    for (int frame = 0; drops < 300; ++frame) {
        if (balls->playerCanInput && !balls->isControlling && !h.input().busy() &&
            frame % 21 == 0) {
            float x = rng.Range(-5.2f, 5.2f);
            h.input().Drag(ScreenOf(rng.Range(-5.0f, 5.0f)), ScreenOf(x), 3);
            ++drops;
        }
        h.RunFrames(1);
        for (Ball* b : BallsInPlay())
            if (autoplay::OutsideContainer(b->transform()->position())) ++escaped;
        ASSERT_EQ(escaped, 0) << "a bead left the container at frame " << frame;
    }
    h.RunFor(3.0f);
    for (Ball* b : BallsInPlay())
        EXPECT_FALSE(autoplay::OutsideContainer(b->transform()->position()));
}

}  // namespace
}  // namespace gametest
