#pragma once
// DropRecorder: writes down every release on the board as a drop replay line, so that a game
// the bot played can be played again on its own (--record-drops, tests of bot games). Put it
// on an object kept across scenes; each board that comes up starts a new list.

#include "apps/autoplay/DropReplay.h"

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

namespace autoplay {

class DropRecorder : public engine::Behaviour {
  public:
    /// One list per board seen, frames counted as RunDropReplay counts them.
    const std::vector<std::vector<Drop>>& games() const { return games_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

  private:
    void OnNextBallPreview(engine::Sprite* next);

    const void* board_ = nullptr;
    uint64_t boardFrame_ = 0;
    std::vector<std::vector<Drop>> games_;
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};

/// The drops as a replay file's text, after a comment line.
std::string FormatDrops(const std::vector<Drop>& drops, const std::string& comment);

}  // namespace autoplay
