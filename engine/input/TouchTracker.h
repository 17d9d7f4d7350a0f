#pragma once
// TouchTracker: turns raw finger events (down, move, up, cancel), in the order the platform
// sent them, into one frame's touches with their phases. A finger that goes down and up
// within one frame is reported Began in that frame and Ended in the next, so no press is
// lost.

#include "engine/input/Touch.h"

#include <vector>

namespace engine {

enum class FingerAction { Press, Move, Release, Cancel };

struct FingerEvent {
    FingerAction action = FingerAction::Press;
    int finger = 0;
    glm::vec2 position{0.0f};
};

class TouchTracker {
  public:
    void Queue(const FingerEvent& event) { queued_.push_back(event); }
    /// Applies the queued events and returns this frame's touches, in order of pressing.
    const std::vector<Touch>& Advance();
    bool IsDown(int finger) const;
    /// Fingers that are down or still to be reported as lifted.
    size_t fingerCount() const { return fingers_.size(); }

  private:
    struct Finger {
        int id = 0;
        glm::vec2 position{0.0f};
        glm::vec2 reported{0.0f};
        bool fresh = true;  ///< Began not reported yet
        bool lifted = false;
        bool canceled = false;
        bool gone = false;  ///< Ended or Canceled reported
    };

    void Apply(const FingerEvent& event);
    Finger* Find(int id);
    Touch Report(Finger& finger);

    std::vector<FingerEvent> queued_;
    std::vector<Finger> fingers_;
    std::vector<Touch> touches_;
};

}  // namespace engine
