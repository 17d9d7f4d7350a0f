#pragma once
// ReviewOverlay: the publisher's review page for the game, over everything, with a close
// button. Closing it is all a player can do here: reviews are written in the store.

#include "engine/scene/Behaviour.h"

namespace taptap {

class ReviewOverlay : public engine::Behaviour {
  public:
    static constexpr int kSortingOrder = 31000;
    // Its object's name and its children's, for a path from TapSdk::kRootName.
    static constexpr const char* kName = "ReviewOverlay";
    static constexpr const char* kPage = "page";
    static constexpr const char* kCloseBtn = "closeBtn";  ///< in kPage

    static ReviewOverlay* Create(engine::Transform* parent);
    void OnCloseClicked();

  private:
    void Build();
};

}  // namespace taptap
