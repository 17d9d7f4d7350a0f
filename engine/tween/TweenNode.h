#pragma once
// TweenNode: the timeline of one tween or sequence, without knowing what it animates.
// Subclasses capture their start value when the tween starts (after its delay) and
// apply an eased progress. Game code holds them through Tween / Sequence handles.

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <limits>

namespace engine {

enum class LoopType {
    Restart,  ///< every pass runs from the start value to the end value
    Yoyo,     ///< passes alternate forward and backward
};

class TweenNode {
  public:
    virtual ~TweenNode() = default;

    float duration = 0.0f;  ///< seconds of one pass
    float delay = 0.0f;     ///< seconds before the first pass
    Ease ease = Ease::OutQuad;
    int loops = 1;  ///< passes; -1 repeats forever
    LoopType loopType = LoopType::Restart;
    bool unscaledTime = false;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    /// Ties the tween's life to `target`: once it is destroyed the tween is killed silently.
    void SetTarget(Object* target);
    bool TargetAlive() const { return !hasTarget_ || target_.Get() != nullptr; }
    Object* target() const { return target_.Get(); }

    bool infinite() const { return loops < 0; }
    /// Seconds of all passes, without the delay; infinity for endless loops.
    double fullDuration() const;
    double elapsed() const { return elapsed_; }

    /// One frame at top level. True once the node is finished (completed or killed).
    bool Step(float dt);
    /// Jumps to `time` seconds after the delay and applies it (starting the node if needed).
    void GoTo(double time);
    /// Ends the node; with `complete` it first jumps to its end and reports completion.
    void Kill(bool complete);

    bool started() const { return started_; }
    bool completed() const { return completed_; }
    bool killed() const { return killed_; }
    bool finished() const { return completed_ || killed_; }
    bool paused = false;
    /// Owned by a sequence: the runner no longer steps it.
    bool nested = false;

  protected:
    virtual void Capture() {}
    /// Applies the eased progress of a tween; sequences drive their children instead.
    virtual void Apply(float eased) = 0;
    /// Applies a position inside one pass, in seconds from the pass's start.
    virtual void ApplyPassTime(float passTime);
    /// A pass ended; `nextForward` says whether the next pass runs forward.
    virtual void OnPassEnd(bool /*nextForward*/) {}

  private:
    friend class SequenceNode;
    float PassTime(long loop, float offset) const;
    void Start();
    void CrossPassEnds(long upToLoop);
    void Finish();

    Ref<Object> target_;
    bool hasTarget_ = false;
    double elapsed_ = 0.0;
    float delayLeft_ = 0.0f;
    bool delayTaken_ = false;
    long currentLoop_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
};

}  // namespace engine
