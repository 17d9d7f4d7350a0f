#pragma once
// UI_LoginPanel: the publisher's login button, shown at every start until a login has
// succeeded once. A cancelled or failed login leaves it open for another try.

#include "Frame/02_Manager/02_Event/EventSubscriptions.h"
#include "Frame/02_Manager/10_SDK/Core/IAuthSDK.h"
#include "engine/core/Object.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"

class UI_LoginPanel : public engine::Behaviour {
  public:
    /// The panel's local z over the menu.
    static constexpr float kDepth = 4000.0f;

    engine::Ref<engine::ui::Button> loginBtn;
    /// Taken from the SDK manager on the first frame; null when no wrapper offers it.
    VeskStudio::Frame::_02_Manager::IAuthSDK* _authSDK = nullptr;

    void OnClickLoginBtn();
    void OnLoginSuccess();

  protected:
    void OnStart() override;
    void OnDestroy() override;

  private:
    bool wired_ = false;
    VeskStudio::Frame::_02_Manager::EventSubscriptions subscriptions_;
};
