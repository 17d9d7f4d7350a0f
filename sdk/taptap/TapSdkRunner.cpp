/*
 * Holds the login, compliance and review state and turns requests into delayed answers. Login,
 * CurrentAccount and StartCompliance queue a closure through Later, and OnUpdate counts it down
 * and runs it. An unscripted login first parks its callback in promptCallback_ until WatchPrompt
 * sees the player's choice, then joins the same queue. Init has to come first: without it the two
 * account calls answer with a failure and StartCompliance does nothing.
 */
#include "sdk/taptap/TapSdkRunner.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/time/Time.h"

#include <algorithm>

namespace taptap {

namespace {

AccountResult Failure(std::string why) {
    AccountResult result;
    result.failed = true;
    result.error = std::move(why);
    return result;
}

}  // namespace

void TapSdkRunner::Init(const CoreOptions& core, const std::vector<ComplianceOptions>&) {
    // A local build carries no client id: the stand-in runs all the same.
    if (initialised_) return;
    // Set once, so a second Init leaves the first options in place.
    initialised_ = true;
    core_ = core;
    if (core_.enableLog) engine::Log::Debug("taptap: initialised for client {}", core_.clientId);
}

void TapSdkRunner::RegisterComplianceCallback(ComplianceCallback callback) {
    compliance_ = std::move(callback);
}

void TapSdkRunner::Login(const std::vector<std::string>& scopes, AccountCallback callback) {
    if (!initialised_) return Answer(std::move(callback), Failure("sdk not initialised"));
    if (std::find(scopes.begin(), scopes.end(), "public_profile") == scopes.end())
        return Answer(std::move(callback), Failure("the public_profile scope is required"));
    // promptCallback_ has room for one caller; a second login would overwrite the callback of the
    // first.
    if (prompt_) return Answer(std::move(callback), Failure("a login is already in progress"));
    if (settings.scriptedLogin != ScriptedLogin::Prompt) return AnswerScripted(std::move(callback));
    std::optional<Account> account = FirstAccount();
    if (!account) return Answer(std::move(callback), AccountResult{});  // nothing to log in with
    prompt_ = AccountPrompt::Create(gameObject()->transform(), *account);
    promptCallback_ = std::move(callback);
}

void TapSdkRunner::AnswerScripted(AccountCallback callback) {
    AccountResult result;
    switch (settings.scriptedLogin) {
        case ScriptedLogin::Account:
            result.account = FirstAccount();
            // Takes effect at once, before the answer is delivered, so a CurrentAccount call made
            // meanwhile already finds the account. With an empty account list this clears
            // current_.
            current_ = result.account;
            break;
        case ScriptedLogin::Cancel:
            result.canceled = true;
            break;
        case ScriptedLogin::Fail:
            result = Failure("scripted failure");
            break;
        default:
            break;  // no account
    }
    Answer(std::move(callback), std::move(result));
}

void TapSdkRunner::CurrentAccount(AccountCallback callback) {
    if (!initialised_) return Answer(std::move(callback), Failure("sdk not initialised"));
    if (!current_) return Answer(std::move(callback), Failure("no account is logged in"));
    AccountResult result;
    result.account = current_;
    Answer(std::move(callback), std::move(result));
}

void TapSdkRunner::Logout() {
    // Answers already queued carry their own copy of the account and still arrive.
    current_.reset();
}

void TapSdkRunner::StartCompliance(const std::string& unionId) {
    if (!initialised_ || unionId.empty()) return;
    complianceRunning_ = true;
    // Read now, so a Configure during the delay does not change this check's code.
    const int code = settings.complianceCode;
    Later([this, code] {
        // Tested at delivery: an ExitCompliance during the delay silences the check, and a
        // callback registered during the delay still gets it.
        if (!complianceRunning_ || !compliance_) return;
        compliance_(code, code == 500 ? "可以进入游戏" : "当前时段无法进入游戏");
    });
}

void TapSdkRunner::ExitCompliance() {
    complianceRunning_ = false;
}

void TapSdkRunner::OpenReview() {
    if (review_) return;
    review_ = ReviewOverlay::Create(gameObject()->transform());
}

void TapSdkRunner::Answer(AccountCallback callback, AccountResult result) {
    Later([callback = std::move(callback), result = std::move(result)] {
        if (callback) callback(result);
    });
}

void TapSdkRunner::Later(std::function<void()> deliver) {
    // The delay is copied into the entry, so later settings affect only later answers.
    pending_.push_back({settings.answerDelaySeconds, std::move(deliver)});
}

std::optional<Account> TapSdkRunner::FirstAccount() const {
    if (settings.accounts.empty()) return std::nullopt;
    return settings.accounts.front();
}

void TapSdkRunner::WatchPrompt() {
    AccountPrompt* prompt = prompt_.Get();
    if (!prompt || prompt->choice() == AccountPrompt::Choice::Pending) return;
    AccountResult result;
    if (prompt->choice() == AccountPrompt::Choice::Login) {
        result.account = FirstAccount();
        current_ = result.account;
    } else {
        result.canceled = true;
    }
    engine::Destroy(prompt->gameObject());
    // Let go of here, so the next Login is not refused because of a prompt that has already been
    // answered.
    prompt_.Reset();
    Answer(std::move(promptCallback_), std::move(result));
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    promptCallback_ = nullptr;
}

void TapSdkRunner::OnUpdate() {
    // Comes before the countdown, so an answer queued by the player's choice already loses this
    // frame's time.
    WatchPrompt();
    const float dt = engine::Time::unscaledDeltaTime();
    // Answers may ask again: deliver from a batch taken out first.
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        // With a delay of 0.3 and frames of 0.125 s, remaining goes 0.175, 0.05, -0.075, so the
        // answer is due on the third update.
        it->remaining -= dt;
        if (it->remaining <= 0.0f) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    // A callback that asks again appends to pending_, not to this batch, so its answer waits for a
    // later update even with a zero delay.
    for (Pending& answer : due) answer.deliver();
}

}  // namespace taptap
