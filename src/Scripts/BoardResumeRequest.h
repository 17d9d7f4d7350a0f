#pragma once
// BoardResumeRequest: the snapshot the player chose to resume, carried across the load of
// the board. It sits on the game root (which outlives scenes) from the tap on "继续上局"
// until the board's snapshotter takes it on its first frame.

#include "Scripts/BoardSnapshot.h"
#include "engine/scene/Behaviour.h"

#include <optional>

class BoardResumeRequest : public engine::Behaviour {
  public:
    BoardSnapshot snapshot;

    /// Leaves `snapshot` for the next board; false when there is no game root to carry it.
    static bool Place(BoardSnapshot snapshot);
    /// The waiting snapshot, once; none when the board was started as a new game.
    static std::optional<BoardSnapshot> Take();
};
