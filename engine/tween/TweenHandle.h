#pragma once
// TweenHandle: what game code keeps of a tween or sequence. Copies refer to the same
// tween; an empty handle (a failed creation) answers every call harmlessly.

#include "engine/tween/TweenNode.h"

#include <memory>

namespace engine {

class TweenHandle {
  public:
    TweenHandle() = default;
    explicit TweenHandle(std::shared_ptr<TweenNode> node) : node_(std::move(node)) {}

    /// Playing, paused or waiting for its delay: neither completed nor killed.
    bool IsActive() const { return node_ && !node_->finished(); }
    bool IsComplete() const { return node_ && node_->completed(); }
    bool IsPlaying() const { return IsActive() && !node_->paused; }
    /// Seconds played since the delay ended (all passes).
    double Elapsed() const { return node_ ? node_->elapsed() : 0.0; }
    /// Seconds of one pass.
    float Duration() const { return node_ ? node_->duration : 0.0f; }

    /// Stops the tween; with `complete` it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false) const {
        if (node_) node_->Kill(complete);
    }
    void Complete() const { Kill(true); }
    void Pause() const {
        if (node_) node_->paused = true;
    }
    void Play() const {
        if (node_) node_->paused = false;
    }

    const std::shared_ptr<TweenNode>& node() const { return node_; }
    explicit operator bool() const { return static_cast<bool>(node_); }

  protected:
    std::shared_ptr<TweenNode> node_;
};

}  // namespace engine
