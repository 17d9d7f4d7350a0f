#pragma once
// MergeCombo: merges that follow each other quickly are a chain; from the second one on a
// small "连击 ×N" shows near the merge and fades.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "Scripts/BallType.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"

#include <glm/vec3.hpp>

#include <string>

namespace engine::ui {
class Text;
}

class MergeCombo : public engine::Behaviour {
  public:
    /// A label on a screen-overlay canvas, anchored at the canvas's bottom left.
    engine::Ref<engine::ui::Text> comboText;
    /// A merge within this many seconds of the last one continues the chain.
    float chainSeconds = 0.9f;
    float showSeconds = 0.9f;
    /// Canvas units above the merge point.
    float lift = 90.0f;

    int chain() const { return chain_; }
    static std::string TextFor(int chain);

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    void OnMerge(BallType kind, glm::vec3 position);
    void Show(glm::vec3 world);

    int chain_ = 0;
    double lastMergeAt_ = -1e9;
    float shownFor_ = 0.0f;
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
