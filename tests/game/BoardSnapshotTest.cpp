// The board snapshot's text: what is written reads back as the same board, and text that
// is not a board this build wrote is refused with a reason.

#include "Scripts/BoardSnapshot.h"
#include "engine/core/Random.h"
#include "engine/serialization/Json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// The first bead fills in every value a bead's row carries, while the second leaves rotation,
// speed, spin and the rest at their defaults, so both kinds make the round trip. Values differ
// from field to field, so two swapped fields would show.
BoardSnapshot ABoard() {
    BoardSnapshot s;
    s.beads.push_back({.kind = BallType::HUPO,
                       .position = {1.25f, -6.1f, 0.0f},
                       .rotation = glm::normalize(glm::quat(0.9f, 0.0f, 0.0f, 0.43f)),
                       .velocity = {0.1f, -24.7f, 0.0f},
                       .spin = {0.0f, 0.0f, -3.3f},
                       .hasCollided = true,
                       .sinceCollisionCheck = 0.04f,
                       .acc003SecondsLeft = 2.5f});
    s.beads.push_back({.kind = BallType::ZISHIYING, .position = {-4.0f, 6.9f, 0.0f}});
    s.heldKind = BallType::WEISHUIJING;
    s.heldX = -0.3f;
    s.nextBallIndex = 2;
    s.previewShown = true;
    s.score = 1234;
    s.bestScoreShown = 5678;
    s.mergeBarCount = 7;
    s.acc002Armed = true;
    s.gameOverSeconds = 1.7f;
    s.gameOverCounting = true;
    s.drops = 42;
    // One value is drawn before saving, so the state written is that of a generator in use and not
    // of one just seeded.
    engine::Random r(9);
    r.Value();
    s.randomState = r.SaveState();
    return s;
}

TEST(BoardSnapshotTest, WhatIsWrittenReadsBackAsTheSameBoard) {
    const BoardSnapshot s = ABoard();
    std::string error;
    std::optional<BoardSnapshot> back =
        DecodeBoardSnapshot(EncodeBoardSnapshot(s, "1.2.3"), "1.2.3", &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(*back, s) << "every float exactly, the random state whole";

    BoardSnapshot empty = s;
    empty.beads.clear();
    empty.heldKind = BallType::None;
    empty.heldX = 0.0f;  // no bead in the hand: no place for it either
    ASSERT_TRUE(DecodeBoardSnapshot(EncodeBoardSnapshot(empty, "1.2.3"), "1.2.3"));
    EXPECT_EQ(*DecodeBoardSnapshot(EncodeBoardSnapshot(empty, "1.2.3"), "1.2.3"), empty);
}

TEST(BoardSnapshotTest, FloatsOfEveryMagnitudeAndAnyVersionTextReadBackExactly) {
    BoardSnapshot s = ABoard();
    BeadSnapshot& b = s.beads[0];
    b.position = {-0.0f, 1e-30f, 999.99994f};
    b.velocity = {std::numeric_limits<float>::denorm_min(), -1e-7f, 654.321f};
    b.spin = {1.0f, -2.0f, 0.1f};
    b.sinceCollisionCheck = 3.0e8f;
    s.gameOverSeconds = 1e-5f;
    s.heldX = -5.0f;
    for (const std::string version :
         {"1.2.3", "2.0 \"beta\"", "3.0\\nightly", "4.0-\u00e9t\u00e9"}) {
        std::string error;
        const std::string text = EncodeBoardSnapshot(s, version);
        ASSERT_TRUE(engine::json::Parse(text)) << text.substr(0, 200);
        std::optional<BoardSnapshot> back = DecodeBoardSnapshot(text, version, &error);
        ASSERT_TRUE(back) << version << ": " << error;
        EXPECT_EQ(*back, s) << version;
        EXPECT_TRUE(std::signbit(back->beads[0].position.x)) << "negative zero stays negative";
    }
}

TEST(BoardSnapshotTest, TextThatIsNoBoardOfThisBuildIsRefusedWithItsReason) {
    using engine::json::Json;
    const Json good = *engine::json::Parse(EncodeBoardSnapshot(ABoard(), "1.2.3"));
    auto with = [&](auto change) {
        Json j = good;
        change(j);
        return engine::json::Dump(j);
    };
    const struct {
        std::string text;
        const char* reason;
    } cases[] = {
        {"", "not JSON"},
        {"[1,2]", "not a board snapshot"},
        {with([](Json& j) { j["version"] = 2; }), "another format version"},
        {with([](Json& j) { j["app"] = "1.2.4"; }), "another version of the game"},
        {with([](Json& j) { j["beads"][0][0] = 0; }), "kind is out of range"},
        {with([](Json& j) { j["beads"][0][0] = 13; }), "kind is out of range"},
        {with([](Json& j) { j["beads"][1].erase(16); }), "17 values"},
        {with([](Json& j) { j["beads"][0][4] = 2.0; }), "unit quaternion"},
        {with([](Json& j) { j["beads"][0][2] = 1e30; }), "out of range"},
        {with([](Json& j) { j["beads"][0][14] = 2; }), "contact flag"},
        {with([](Json& j) { j["beads"][0][16] = -1.0; }), "mark"},
        {with([](Json& j) {
             j["held"] = Json::array({99, 0.0});
         }),
         "held bead's kind"},
        {with([](Json& j) { j["score"] = -5; }), "score"},
        {with([](Json& j) { j["random"] = "1 2 3"; }), "random state"},
        {with([](Json& j) { j.erase("overTimer"); }), "\"overTimer\" is missing"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(DecodeBoardSnapshot(c.text, "1.2.3", &error)) << c.reason;
        EXPECT_NE(error.find(c.reason), std::string::npos) << "'" << error << "' for " << c.reason;
    }
}

TEST(BoardSnapshotTest, TheFileHasEachKeyOnceAndLosingAnyOneIsRefused) {
    namespace keys = BoardSnapshotKeys;
    using engine::json::Json;
    const std::vector<const char*> all{
        keys::kFormat,    keys::kVersion,      keys::kApp,   keys::kNext,     keys::kPreview,
        keys::kHeld,      keys::kScore,        keys::kBest,  keys::kMergeBar, keys::kAcc002,
        keys::kOverTimer, keys::kOverCounting, keys::kDrops, keys::kRandom,   keys::kBeads};
    const Json good = *engine::json::Parse(EncodeBoardSnapshot(ABoard(), "1.2.3"));
    std::vector<std::string> written;
    for (auto it = good.begin(); it != good.end(); ++it) written.push_back(it.key());
    EXPECT_EQ(written, std::vector<std::string>(all.begin(), all.end()))
        << "the writer's keys, in the file's order";
    for (const char* key : all) {
        Json lacking = good;
        lacking.erase(key);
        EXPECT_FALSE(DecodeBoardSnapshot(engine::json::Dump(lacking), "1.2.3")) << key;
    }
}

}  // namespace
