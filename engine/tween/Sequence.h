#pragma once
// Sequence: a handle to a timeline of tweens and callbacks that plays as one tween.
//
//   Sequence::Create()
//       .Append(Tween::Scale(icon, 1.0f, 0.3f).SetEase(Ease::OutBack))
//       .Append(Tween::AnchorPos(icon, target, 0.6f))
//       .Join(Tween::Scale(icon, 0.0f, 0.6f).SetEase(Ease::InBack))
//       .AppendCallback([] { ... });
//
// Children must be fresh (created this frame, not yet started); adding one takes it away
// from the runner. Loops, delay and ease of the sequence apply to the whole timeline
// (its ease is linear unless set).

#include "engine/tween/FluentTween.h"

#include <functional>

namespace engine {

class SequenceNode;

class Sequence final : public FluentTween<Sequence> {
  public:
    using FluentTween::FluentTween;

    static Sequence Create();

    Sequence& Append(const TweenHandle& tween);
    /// Runs alongside the last appended tween (from its start).
    Sequence& Join(const TweenHandle& tween);
    Sequence& Insert(float atSeconds, const TweenHandle& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  private:
    SequenceNode* sequence() const;
};

}  // namespace engine
