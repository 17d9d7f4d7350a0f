#pragma once
// How the local publisher SDK behaves. Deployment reads these from the "taptap" section of
// the settings file; tests and autoplay script the answer so no prompt waits for a finger.

#include <string>
#include <vector>

namespace taptap {

struct Account {
    std::string name;     ///< display name
    std::string openId;   ///< open identifier, per game
    std::string unionId;  ///< union identifier, per publisher
};

/// What a login answers without asking the player.
enum class ScriptedLogin {
    Prompt,     ///< no script: the account prompt asks the player
    Account,    ///< the first offered account logs in
    NoAccount,  ///< the login ends with no account
    Cancel,     ///< as if the player cancelled
    Fail,       ///< a failure other than a cancellation
};

struct StandInSettings {
    /// The accounts the device holds; the prompt offers the first.
    std::vector<Account> accounts{{"本地玩家", "local-open-id", "local-union-id"}};
    ScriptedLogin scriptedLogin = ScriptedLogin::Prompt;
    /// Seconds (unscaled) from a call until its answer arrives.
    float answerDelaySeconds = 0.3f;
    /// The outcome code of every compliance check; 500 lets the player play.
    int complianceCode = 500;
};

}  // namespace taptap
