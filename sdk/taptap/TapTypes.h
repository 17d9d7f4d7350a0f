#pragma once
// What passes through the publisher SDK's calls.

#include "sdk/taptap/StandInSettings.h"

#include <functional>
#include <optional>
#include <string>

namespace taptap {

enum class Region { MainlandChina, Global };
enum class Language { SimplifiedChinese, English };

struct CoreOptions {
    std::string clientId;
    std::string clientToken;  ///< a secret: never logged
    Region region = Region::MainlandChina;
    Language preferredLanguage = Language::SimplifiedChinese;
    bool enableLog = false;
};

struct ComplianceOptions {
    bool showSwitchAccount = false;
    bool useAgeRange = false;
};

/// The answer to a login or a current-account request. `canceled` and `failed` are
/// distinct; neither carries an account.
struct AccountResult {
    std::optional<Account> account;
    bool canceled = false;
    bool failed = false;
    std::string error;
};

using AccountCallback = std::function<void(const AccountResult&)>;
using ComplianceCallback = std::function<void(int code, const std::string& message)>;

}  // namespace taptap
