#pragma once
// The bead 精准摘珠 is best spent on: the one standing between the most pairs of beads of
// one kind (another kind than its own) that would touch and merge without it.

class Ball;
class BallManager;

namespace autoplay {

/// Null when no bead keeps two beads of one kind apart.
Ball* MostBlockingBead(const BallManager& balls);

/// The bead to tap once picking is armed: the most blocking one, else the smallest in play
/// (picking has no way back, so the finger must find some bead). Null on an empty board.
Ball* BeadToPick(const BallManager& balls);

}  // namespace autoplay
