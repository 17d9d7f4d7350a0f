/*
 * Asks for privacy consent with two buttons that both write the same preference key, so the last
 * answer given is the one stored. Agreeing then fires the two SDK start events and hides the
 * panel; refusing ends the application.
 */
#include "Scripts/UI/UI_PravacyPanel.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "engine/platform/Application.h"
#include "engine/platform/Prefs.h"

using VeskStudio::Frame::_01_Base::GameConst;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::SDKConst;
using VeskStudio::Frame::_02_Manager::UIManager;

void UI_PravacyPanel::OnStart() {
    // With either button missing neither is wired, and wired_ stays false so OnDestroy has nothing
    // to undo.
    if (!closeBtn || !agreeBtn) return;
    closeBtn->onClick.Add(engine::Bind(this, &UI_PravacyPanel::OnClickCloseBtn));
    agreeBtn->onClick.Add(engine::Bind(this, &UI_PravacyPanel::OnClickAgreeBtn));
    wired_ = true;
}

void UI_PravacyPanel::OnDestroy() {
    if (!wired_) return;
    if (closeBtn) closeBtn->onClick.Remove(engine::Bind(this, &UI_PravacyPanel::OnClickCloseBtn));
    if (agreeBtn) agreeBtn->onClick.Remove(engine::Bind(this, &UI_PravacyPanel::OnClickAgreeBtn));
    wired_ = false;
}

void UI_PravacyPanel::OnClickAgreeBtn() {
    engine::Prefs::SetString(GameConst::CheckPrivacyPopup, GameConst::PrivacyPopupPass);
    // Consent is stored before the events go out. Without an event bus the panel still closes, but
    // neither start event is sent.
    if (EventManager* bus = EventManager::Instance.Get()) {
        bus->EventTrigger(SDKConst::OnTapTapSDKInit);
        bus->EventTrigger(SDKConst::OnDeduVeriSDKInit);
    }
    if (UIManager::Instance) UIManager::Instance->HidePrivacyPanel();
}

void UI_PravacyPanel::OnClickCloseBtn() {
    engine::Prefs::SetString(GameConst::CheckPrivacyPopup, GameConst::PrivacyPopupReject);
    engine::Application::Quit();
}
