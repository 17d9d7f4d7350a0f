// Drops recorded from the board read back as the replay that made them.

#include "apps/autoplay/DropRecorder.h"
#include "apps/autoplay/DropReplay.h"
#include "content/Content.h"

#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>

namespace {

TEST(DropRecorderTest, RecordsAReplayAsTheDropsItPlayed) {
    std::string error;
    // Each line gives the frame, the position and the kind of one drop: "25 2.5 3" is kind 3 at x
    // 2.5 on frame 25.
    auto drops = autoplay::ParseDrops("0 -4 1\n25 2.5 3\n60 -0.75 2\n81 4.8 4\n", error);
    ASSERT_TRUE(drops) << error;
    engine::testing::Harness h;
    first_start::BootReturningPlayer(h);
    h.RunFor(0.5f);
    engine::GameObject* host = engine::GameObject::Create("Recorder");
    // The host has to outlive a change of scene, and the recorder is added before the replay
    // starts so that the drop on frame 0 is recorded too.
    host->KeepAcrossScenes();
    auto* recorder = host->AddComponent<autoplay::DropRecorder>();
    autoplay::RunDropReplay(h.engine(), h.input(), *drops);
    ASSERT_EQ(recorder->games().size(), 1u);
    const std::vector<autoplay::Drop>& recorded = recorder->games()[0];
    ASSERT_EQ(recorded.size(), drops->size());
    for (size_t i = 0; i < drops->size(); ++i) {
        EXPECT_EQ(recorded[i].frame, (*drops)[i].frame) << i;
        // Frames and kinds must match exactly, while the position may differ by rounding.
        EXPECT_NEAR(recorded[i].x, (*drops)[i].x, 1e-4f) << i;
        EXPECT_EQ(recorded[i].kind, (*drops)[i].kind) << i;
    }
    // What was recorded is written as text and parsed again, so the written form must be one that
    // the parser accepts.
    auto again = autoplay::ParseDrops(autoplay::FormatDrops(recorded, "recorded"), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->size(), recorded.size());
}

}  // namespace
