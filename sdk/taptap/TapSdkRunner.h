#pragma once
// TapSdkRunner: the state of the local publisher SDK on one object kept across scenes.
// Answers arrive from its update, on unscaled time, never inside the call that asked; a
// login without a script waits for the player on the account prompt. Reached through
// TapSdk.

#include "sdk/taptap/AccountPrompt.h"
#include "sdk/taptap/ReviewOverlay.h"
#include "sdk/taptap/TapTypes.h"

#include "engine/scene/Behaviour.h"

#include <functional>
#include <optional>
#include <vector>

namespace taptap {

class TapSdkRunner : public engine::Behaviour {
  public:
    StandInSettings settings;

    bool initialised() const { return initialised_; }
    void Init(const CoreOptions& core, const std::vector<ComplianceOptions>& extra);
    void RegisterComplianceCallback(ComplianceCallback callback);
    void Login(const std::vector<std::string>& scopes, AccountCallback callback);
    void CurrentAccount(AccountCallback callback);
    void Logout();
    void StartCompliance(const std::string& unionId);
    void ExitCompliance();
    void OpenReview();
    AccountPrompt* prompt() const { return prompt_.Get(); }
    ReviewOverlay* review() const { return review_.Get(); }

  protected:
    void OnUpdate() override;

  private:
    struct Pending {
        float remaining = 0.0f;
        std::function<void()> deliver;
    };

    void Later(std::function<void()> deliver);
    void Answer(AccountCallback callback, AccountResult result);
    void AnswerScripted(AccountCallback callback);
    void WatchPrompt();
    std::optional<Account> FirstAccount() const;

    bool initialised_ = false;
    bool complianceRunning_ = false;
    CoreOptions core_;
    ComplianceCallback compliance_;
    std::optional<Account> current_;
    std::vector<Pending> pending_;
    engine::Ref<AccountPrompt> prompt_;
    AccountCallback promptCallback_;
    engine::Ref<ReviewOverlay> review_;
};

}  // namespace taptap
