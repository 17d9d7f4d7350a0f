#pragma once
// VideoOverlay: the full-screen "video" a shown placement plays. A canvas above every
// other: a title, a countdown, a progress bar and moving shapes for the video; the close
// button appears only when the video has played to its end. Runs on unscaled time, so a
// paused game does not stop it. The network polls finished() and closeRequested().

#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace taku {

class VideoOverlay : public engine::Behaviour {
  public:
    /// Sorting order of the overlay's canvas: above every canvas the game makes.
    static constexpr int kSortingOrder = 30000;
    // Its object's name and its children's, for a path from AdNetwork::kRootName.
    static constexpr const char* kName = "VideoOverlay";
    static constexpr const char* kCountdown = "countdown";  ///< the seconds left
    static constexpr const char* kCloseBtn = "closeBtn";    ///< once the video has ended
    static constexpr const char* kDone = "done";            ///< the reward line at the end

    /// A new overlay as a root object under `parent`, playing for `seconds`.
    static VideoOverlay* Create(engine::Transform* parent, const std::string& placementId,
                                float seconds);

    /// The placement being shown: known to the overlay, never printed on it.
    const std::string& placementId() const { return placementId_; }
    bool finished() const { return finished_; }
    bool closeRequested() const { return closeRequested_; }
    float remainingSeconds() const;
    void OnCloseClicked();

  protected:
    void OnUpdate() override;

  private:
    void Build();
    void Refresh();
    void Finish();

    float length_ = 0.0f;
    std::string placementId_;
    float elapsed_ = 0.0f;
    bool finished_ = false;
    bool closeRequested_ = false;
    engine::Ref<engine::ui::Text> countdown_;
    engine::Ref<engine::ui::Image> progress_;
    engine::Ref<engine::GameObject> countdownPill_;
    engine::Ref<engine::GameObject> closeBtn_;
    engine::Ref<engine::GameObject> doneLabel_;
    std::vector<engine::Ref<engine::ui::Image>> shapes_;
};

}  // namespace taku
