#pragma once
// AccountPrompt: the publisher's login sheet over everything: the account's display name
// and two buttons, 登录 and 取消. Runs on unscaled time; the SDK polls choice().

#include "sdk/taptap/StandInSettings.h"

#include "engine/scene/Behaviour.h"

namespace taptap {

class AccountPrompt : public engine::Behaviour {
  public:
    /// Above every canvas of the game and the ad network's video.
    static constexpr int kSortingOrder = 31000;
    // Its object's name and its children's, for a path from TapSdk::kRootName.
    static constexpr const char* kName = "AccountPrompt";
    static constexpr const char* kSheet = "sheet";
    static constexpr const char* kLoginBtn = "loginBtn";    ///< in kSheet
    static constexpr const char* kCancelBtn = "cancelBtn";  ///< in kSheet
    enum class Choice { Pending, Login, Cancel };

    /// A new prompt as a root object under `parent`, offering `account`.
    static AccountPrompt* Create(engine::Transform* parent, const Account& account);

    Choice choice() const { return choice_; }
    void OnLoginClicked();
    void OnCancelClicked();

  private:
    void Build(const Account& account);
    Choice choice_ = Choice::Pending;
};

}  // namespace taptap
