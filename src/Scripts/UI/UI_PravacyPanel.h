#pragma once
// UI_PravacyPanel: the privacy notice on first start. Agreeing stores the consent and
// starts the SDKs ("OnTapTapSDKInit"); refusing stores the refusal and quits, so the
// notice is asked again at the next start. Plays no click sound.

#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"

class UI_PravacyPanel : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> closeBtn;
    engine::Ref<engine::ui::Button> agreeBtn;

    void OnClickAgreeBtn();
    void OnClickCloseBtn();

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    bool wired_ = false;
};
