#pragma once
// SequenceNode: a timeline of child tweens and callbacks. Children are applied in the
// order they were added; a child is only touched once the timeline has reached it, so it
// captures its start value then (after the children placed before it have run).

#include "engine/tween/TweenNode.h"

#include <memory>
#include <vector>

namespace engine {

class SequenceNode final : public TweenNode {
  public:
    SequenceNode();

    /// Places `child` at the end of the timeline. False (with a log line) when the child
    /// has already started or belongs to another sequence.
    bool Append(const std::shared_ptr<TweenNode>& child);
    /// Places `child` at the start of the last appended child, running alongside it.
    bool Join(const std::shared_ptr<TweenNode>& child);
    bool Insert(float at, const std::shared_ptr<TweenNode>& child);
    void AppendInterval(float seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(float at, std::function<void()> callback);

  protected:
    void Apply(float) override {}
    void ApplyPassTime(float passTime) override;
    void OnPassEnd(bool nextForward) override;

  private:
    struct Child {
        std::shared_ptr<TweenNode> node;
        float start = 0.0f;
        double lastLocal = -1.0;
    };
    struct Callback {
        float at = 0.0f;
        std::function<void()> call;
    };

    bool Accept(const std::shared_ptr<TweenNode>& child);
    void Place(const std::shared_ptr<TweenNode>& child, float start);
    void DriveChild(Child& child, double sequenceTime);
    void FireCallbacks(double from, double to);
    static double SpanOf(const TweenNode& node);

    std::vector<Child> children_;
    std::vector<Callback> callbacks_;  ///< kept sorted by time, ties in insertion order
    float appendCursor_ = 0.0f;
    float lastAppendStart_ = 0.0f;
    double lastTime_ = -1.0;
};

}  // namespace engine
