#pragma once
// TapSdk: the calls the game makes on the publisher platform's SDK (a local stand-in).
//
//   taptap::TapSdk::Init(core, {taptap::ComplianceOptions{}});
//   taptap::TapSdk::LoginWithScopes({"public_profile"}, [](const taptap::AccountResult& r) {
//       if (r.account) ...;  // r.canceled and r.failed are told apart
//   });
//
// Every answer arrives later, from the frame, on the main thread. A login shows the
// account prompt over everything unless the settings script the answer. The client token
// is never logged.

#include "sdk/taptap/StandInSettings.h"
#include "sdk/taptap/TapTypes.h"

#include "engine/core/Object.h"

#include <string>
#include <vector>

namespace taptap {

class AccountPrompt;
class ReviewOverlay;
class TapSdkRunner;

class TapSdk {
  public:
    /// The root object the SDK's runner and its screens live under.
    static constexpr const char* kRootName = "TapTapSdk";

    /// The stand-in's behaviour: accounts, scripted answer, delay, compliance code.
    static void Configure(const StandInSettings& settings);
    static void Init(const CoreOptions& core, const std::vector<ComplianceOptions>& extra);
    static bool IsInitialised();
    static void RegisterComplianceCallback(ComplianceCallback callback);
    static void LoginWithScopes(const std::vector<std::string>& scopes, AccountCallback callback);
    static void GetCurrentAccount(AccountCallback callback);
    static void Logout();
    static void StartCompliance(const std::string& unionId);
    static void ExitCompliance();
    static void OpenReview();
    /// The account prompt on show, or null.
    static AccountPrompt* Prompt();
    /// The review page on show, or null.
    static ReviewOverlay* Review();
    /// True while this engine's SDK exists (it is made by the first call above).
    static bool IsRunning();

  private:
    static TapSdkRunner& Runner();
    static inline engine::Ref<TapSdkRunner> runner_;
};

}  // namespace taptap
