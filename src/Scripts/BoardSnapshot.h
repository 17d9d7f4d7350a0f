#pragma once
// BoardSnapshot: a game in progress as plain values, enough to put the board back as it was
// after the app has been killed: every bead's kind, pose, velocity and spin, the bead in the
// hand and the next one, the score shown, the merge bar, the boosters' running effects, the
// game-over timer and the random state. Times are kept as seconds left or seconds since,
// because game time starts again from 0 in a new run.
//
// Text form: compact JSON with a format name and version; a file of another format,
// version or build of the game does not decode (the beads' sizes may have changed since).

#include "Scripts/BallType.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct BeadSnapshot {
    BallType kind = BallType::None;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec3 spin{0.0f};  ///< radians per second about the world axes
    bool hasCollided = false;
    /// Seconds since its last evaluated continuing contact.
    float sinceCollisionCheck = 0.0f;
    /// Seconds left of the shake's immunity mark; 0 without a mark.
    float acc003SecondsLeft = 0.0f;

    bool operator==(const BeadSnapshot&) const = default;
};

struct BoardSnapshot {
    static constexpr const char* kFormat = "beadmerge-board";
    static constexpr int kVersion = 1;

    /// The beads under the board's bead parent, in child order (the held bead excluded).
    std::vector<BeadSnapshot> beads;
    /// Kind of the bead in the player's hand; None when no bead is held.
    BallType heldKind = BallType::None;
    float heldX = 0.0f;
    /// Index into the spawner's templates of the bead the next touch takes.
    int32_t nextBallIndex = 0;
    /// Whether the next-bead preview was showing (it is, once a bead has been released).
    bool previewShown = false;
    int32_t score = 0;
    int32_t bestScoreShown = 0;
    int32_t mergeBarCount = 0;
    /// The second booster waits for a bead to be picked.
    bool acc002Armed = false;
    float gameOverSeconds = 0.0f;  ///< the game-over timer
    bool gameOverCounting = false;
    int32_t drops = 0;  ///< beads released this game
    std::string randomState;

    bool operator==(const BoardSnapshot&) const = default;
};

/// The snapshot file's member names: the writer, the reader and the tests use these.
namespace BoardSnapshotKeys {
inline constexpr const char* kFormat = "format";
inline constexpr const char* kVersion = "version";
inline constexpr const char* kApp = "app";
inline constexpr const char* kNext = "next";
inline constexpr const char* kPreview = "preview";
inline constexpr const char* kHeld = "held";  ///< null, or [kind, x]
inline constexpr const char* kScore = "score";
inline constexpr const char* kBest = "best";
inline constexpr const char* kMergeBar = "mergeBar";
inline constexpr const char* kAcc002 = "acc002";
inline constexpr const char* kOverTimer = "overTimer";
inline constexpr const char* kOverCounting = "overCounting";
inline constexpr const char* kDrops = "drops";
inline constexpr const char* kRandom = "random";
inline constexpr const char* kBeads = "beads";  ///< one list of 17 values per bead
}  // namespace BoardSnapshotKeys

/// The compact JSON text of `snapshot`, stamped with the format, version and `appVersion`.
std::string EncodeBoardSnapshot(const BoardSnapshot& snapshot, std::string_view appVersion);
/// The snapshot in `text`; empty with the reason in `error` when it is not one this build
/// wrote (damaged, foreign, another version) or holds values no board can have.
std::optional<BoardSnapshot> DecodeBoardSnapshot(std::string_view text, std::string_view appVersion,
                                                 std::string* error = nullptr);
