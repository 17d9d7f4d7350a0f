#include "sdk/taptap/TapSdk.h"

#include "sdk/taptap/TapSdkRunner.h"

#include "engine/scene/GameObject.h"

namespace taptap {

TapSdkRunner& TapSdk::Runner() {
    if (TapSdkRunner* runner = runner_.Get()) return *runner;
    engine::GameObject* go = engine::GameObject::Create(kRootName);
    go->KeepAcrossScenes();
    TapSdkRunner* runner = go->AddComponent<TapSdkRunner>();
    runner_ = runner;
    return *runner;
}

void TapSdk::Configure(const StandInSettings& settings) {
    Runner().settings = settings;
}

void TapSdk::Init(const CoreOptions& core, const std::vector<ComplianceOptions>& extra) {
    Runner().Init(core, extra);
}

bool TapSdk::IsInitialised() {
    return Runner().initialised();
}

void TapSdk::RegisterComplianceCallback(ComplianceCallback callback) {
    Runner().RegisterComplianceCallback(std::move(callback));
}

void TapSdk::LoginWithScopes(const std::vector<std::string>& scopes, AccountCallback callback) {
    Runner().Login(scopes, std::move(callback));
}

void TapSdk::GetCurrentAccount(AccountCallback callback) {
    Runner().CurrentAccount(std::move(callback));
}

void TapSdk::Logout() {
    Runner().Logout();
}
void TapSdk::StartCompliance(const std::string& unionId) {
    Runner().StartCompliance(unionId);
}
void TapSdk::ExitCompliance() {
    Runner().ExitCompliance();
}
void TapSdk::OpenReview() {
    Runner().OpenReview();
}
AccountPrompt* TapSdk::Prompt() {
    return Runner().prompt();
}
ReviewOverlay* TapSdk::Review() {
    return Runner().review();
}
bool TapSdk::IsRunning() {
    return static_cast<bool>(runner_);
}

}  // namespace taptap
