#pragma once
// An engine operation that finishes on a later frame (a scene load, an HTTP request).
// Routines co_await a std::shared_ptr<AsyncOperation>.

#include <functional>
#include <vector>

namespace engine {

class AsyncOperation {
  public:
    virtual ~AsyncOperation() = default;

    /// 0 at the start, 1 when done.
    float progress() const { return progress_; }
    bool isDone() const { return done_; }

    /// Called once, when the operation completes (at once when already done).
    void OnCompleted(std::function<void()> callback);

    void SetProgress(float p) { progress_ = p < 0 ? 0 : (p > 1 ? 1 : p); }
    void Complete();

  private:
    float progress_ = 0.0f;
    bool done_ = false;
    std::vector<std::function<void()>> completed_;
};

}  // namespace engine
