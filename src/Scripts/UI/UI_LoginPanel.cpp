#include "Scripts/UI/UI_LoginPanel.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Scripts/GameSounds.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/scene/GameObject.h"

using VeskStudio::Frame::_01_Base::GameConst;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::IAuthSDK;
using VeskStudio::Frame::_02_Manager::SDKConst;
using VeskStudio::Frame::_02_Manager::SDKManager;
using VeskStudio::Frame::_02_Manager::UIManager;

void UI_LoginPanel::OnStart() {
    gameObject()->transform()->SetLocalPosition({0.0f, 0.0f, kDepth});
    if (!loginBtn) return;
    loginBtn->onClick.Add(engine::Bind(this, &UI_LoginPanel::OnClickLoginBtn));
    wired_ = true;
    if (EventManager::Instance)
        subscriptions_.Add(*EventManager::Instance, GameConst::LoginSuccess,
                           engine::Bind(this, &UI_LoginPanel::OnLoginSuccess));
    if (SDKManager::Instance) _authSDK = SDKManager::Instance->GetSDK<IAuthSDK>();
}

void UI_LoginPanel::OnDestroy() {
    if (wired_ && loginBtn)
        loginBtn->onClick.Remove(engine::Bind(this, &UI_LoginPanel::OnClickLoginBtn));
    wired_ = false;
    subscriptions_.RemoveAll();
}

void UI_LoginPanel::OnClickLoginBtn() {
    GameSounds::PlayButtonClick();
    // The wrapper lives on the SDK root for the whole run; check it is still there.
    if (_authSDK && SDKManager::Instance && SDKManager::Instance->GetSDK<IAuthSDK>() == _authSDK)
        _authSDK->StartLogin();
}

void UI_LoginPanel::OnLoginSuccess() {
    if (EventManager::Instance)
        EventManager::Instance->EventTrigger(SDKConst::OnTapTapStartCompliance);
    const UI_LogicalManager* registry = UI_LogicalManager::Instance.Get();
    if (registry && registry->GetLoginPanel() && UIManager::Instance)
        UIManager::Instance->HidePanel(registry->GetLoginPanel());
}
