#include "Frame/02_Manager/10_SDK/TapTap/MTapSDK.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "sdk/taptap/TapSdk.h"

namespace VeskStudio::Frame::_02_Manager {

using _01_Base::GameConst;
using engine::Prefs;
using taptap::TapSdk;

namespace {

void Raise(const std::string& eventName) {
    if (EventManager::Instance) EventManager::Instance->EventTrigger(eventName);
}

}  // namespace

void MTapSDK::Initialize(std::function<void()> callback) {
    if (Prefs::GetString(GameConst::CheckPrivacyPopup) == GameConst::PrivacyPopupPass) InitTap();
    if (callback) callback();
}

void MTapSDK::InitTap() {
    // The flag is never reset, so a start signal that follows a successful Initialize does not
    // register the compliance callback twice.
    if (started_) return;
    started_ = true;
    taptap::CoreOptions core;
    core.clientId = ClientId;
    core.clientToken = ClientSecretToken;
    core.region = taptap::Region::MainlandChina;
    core.preferredLanguage = taptap::Language::SimplifiedChinese;
    core.enableLog = IsDebug;
    taptap::ComplianceOptions compliance;
    compliance.showSwitchAccount = false;
    compliance.useAgeRange = false;
    TapSdk::Init(core, {compliance});
    TapSdk::RegisterComplianceCallback(
        [self = engine::Ref<MTapSDK>(this)](int code, const std::string& message) {
            if (MTapSDK* live = self.Get()) live->ComplianceCallback(code, message);
        });
}

bool MTapSDK::CheckLoginStatus() {
    return Prefs::GetString(GameConst::LoginStatus) == GameConst::LoginSuccess;
}

void MTapSDK::StartLogin() {
    TapSdk::LoginWithScopes({"public_profile"}, [self = engine::Ref<MTapSDK>(this)](
                                                    const taptap::AccountResult& result) {
        if (!self) return;
        // Cancellation is tested first, so a result marked both canceled and failed raises
        // LoginCanceled alone.
        if (result.canceled) return Raise(GameConst::LoginCanceled);
        if (result.failed) return Raise(GameConst::LoginFail);
        if (!result.account) return;
        // The preferences are written before the event is raised, so listeners can read the new
        // user at once. LoginSuccess serves both as the stored status that CheckLoginStatus
        // compares and as the event name.
        Prefs::SetString(GameConst::UserName, result.account->name);
        Prefs::SetString(GameConst::UserId, result.account->openId);
        Prefs::SetString(GameConst::LoginStatus, GameConst::LoginSuccess);
        Raise(GameConst::LoginSuccess);
    });
}

void MTapSDK::StarCompliance() {
    TapSdk::GetCurrentAccount(
        [self = engine::Ref<MTapSDK>(this)](const taptap::AccountResult& result) {
            if (!self) return;
            if (result.failed || result.canceled) {
                engine::Log::Info("获取用户信息出现异常：{0}", result.error);
                return;
            }
            if (result.account) TapSdk::StartCompliance(result.account->unionId);
        });
}

void MTapSDK::StartLogout() {
    TapSdk::Logout();
    TapSdk::ExitCompliance();
    Prefs::SetString(GameConst::UserName, " ");
    Prefs::SetString(GameConst::UserId, " ");
    // Resetting the compliance result keeps one account's pass from carrying over to the next.
    Prefs::SetString(GameConst::CheckAntiAddiction, GameConst::AntiAddictionFail);
    Prefs::SetString(GameConst::LoginStatus, "");
}

void MTapSDK::StartReview() {
    TapSdk::OpenReview();
}

// Code 500 stores a pass and raises no event, so the game has to read the preference. Any other
// code, 501 for example, stores a failure and also raises AntiAddictionFail.
void MTapSDK::ComplianceCallback(int32_t code, const std::string&) {
    if (code == 500) {
        Prefs::SetString(GameConst::CheckAntiAddiction, GameConst::AntiAddictionPass);
        return;
    }
    Prefs::SetString(GameConst::CheckAntiAddiction, GameConst::AntiAddictionFail);
    Raise(GameConst::AntiAddictionFail);
}

void MTapSDK::OnStart() {
    if (EventManager::Instance)
        subscriptions_.Add(*EventManager::Instance, SDKConst::OnTapTapSDKInit,
                           engine::Bind(this, &MTapSDK::InitTap));
}

void MTapSDK::OnDestroy() {
    subscriptions_.RemoveAll();
}

}  // namespace VeskStudio::Frame::_02_Manager
