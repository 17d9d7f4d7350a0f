#pragma once
// UI_FirstStartGuide: the first-start tutorial. The first time the main panel is the top
// panel, a guide points at the start button; in the first game a second guide shows the
// drop area (press, drag sideways, release) and then the merge idea. Each guide is marked
// finished under its guided panel's name once done or skipped, so it never shows again.
// A guide stays up only while its panel is the top one: a panel opening over it (or a
// scene change) takes it down, and it comes back when its panel is on top again.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Prefab.h"

#include <string>

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace VeskStudio::Frame::_02_Manager {
class GuidePanel;
}

class UI_FirstStartGuide : public engine::Behaviour {
  public:
    /// The guided panels' names: the keys their finished state is kept under.
    static inline const std::string kMainPanelKey = "UI_MainPanel";
    static inline const std::string kInGamePanelKey = "UI_InGamePanel";
    // Step names, and the objects of the guide layouts the game wires.
    static inline const std::string kStartGameStep = "StartGame";
    static inline const std::string kDropBeadStep = "DropBead";
    static inline const std::string kMergeStep = "MergeBeads";
    static inline const std::string kSkipBtn = "skipBtn";
    static inline const std::string kNextBtn = "nextBtn";

    const engine::Prefab* mainPanelGuide = nullptr;
    const engine::Prefab* inGamePanelGuide = nullptr;

    /// Marks both guides finished (a player who has seen them, or skipped them).
    static void MarkAllFinished();

    void OnStartGameClicked();
    void OnSkipClicked();
    void OnMergeUnderstood();

  protected:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    void OnBallDropped(engine::Sprite* nextBall);
    /// Shows `guide` while `guided` is the top panel and its guide is not finished.
    void Keep(const engine::Prefab* guide, const engine::Prefab* guided, bool ready);
    void Wire(engine::GameObject& guide, engine::GameObject& guided);
    /// The open guide panel of `guide`, or null.
    VeskStudio::Frame::_02_Manager::GuidePanel* Shown(const engine::Prefab* guide) const;
    void Finish(const engine::Prefab* guide, const std::string& key, const std::string& stepName);
    const engine::Prefab* TopPanel() const;
    bool Finished(const std::string& key) const;

    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
