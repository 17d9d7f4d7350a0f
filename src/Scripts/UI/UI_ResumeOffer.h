#pragma once
// UI_ResumeOffer: on the main panel, offers the game the app was killed in. While a
// readable board snapshot is on disk, "继续上局" sits above the start button; it loads the
// board and puts the game back. Starting a new game instead asks first, and a confirmed
// new game discards the snapshot.

#include "Scripts/BoardSnapshot.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

#include <optional>

class UI_MainPanel;

class UI_ResumeOffer : public engine::Behaviour {
  public:
    engine::Ref<UI_MainPanel> mainPanel;
    engine::Ref<engine::ui::Button> resumeBtn;
    /// "开始新游戏" confirmation, hidden until the start button is pressed with a game open.
    engine::Ref<engine::GameObject> confirmPopup;
    engine::Ref<engine::ui::Button> confirmYesBtn;
    engine::Ref<engine::ui::Button> confirmNoBtn;

    bool offered() const { return offered_.has_value(); }
    /// The start button was pressed: true when the question is asked instead of starting.
    bool InterceptNewGame();
    /// The main panel's new-game gate: InterceptNewGame into `held`.
    void HoldNewGame(bool& held);

    void OnResumeBtnClicked();
    void OnConfirmYesBtnClicked();
    void OnConfirmNoBtnClicked();

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    void Wire(bool wire);
    void ShowOffer(bool shown);

    std::optional<BoardSnapshot> offered_;
    bool wired_ = false;
};
