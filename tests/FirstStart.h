#pragma once
// The boot every flow and screenshot test shares: a returning player, who accepted the
// privacy notice, logged in and finished the first-start guide on an earlier run, so no
// first-start panel covers the menu.
// BootReturningPlayer(h) does all of it: the keys stored, the boot scene loaded and the
// new-user gift taken, so nothing opens over the menu by itself.
//
// Tests of the first start itself leave it out and go through the panels as a player.

#include "content/Content.h"

#include "Frame/01_Base/GameConst.h"
#include "Scripts/Managers/GameDataManager.h"
#include "Scripts/PlayerData.h"
#include "Scripts/UI/UI_FirstStartGuide.h"
#include "engine/platform/Prefs.h"

namespace first_start {

inline constexpr const char* kUserName = "回归玩家";
inline constexpr const char* kUserId = "returning-open-id";

/// The privacy notice accepted and a player logged in; the guide's own tests stop here.
inline void PassPrivacyAndLogin() {
    using VeskStudio::Frame::_01_Base::GameConst;
    engine::Prefs::SetString(GameConst::CheckPrivacyPopup, GameConst::PrivacyPopupPass);
    engine::Prefs::SetString(GameConst::LoginStatus, GameConst::LoginSuccess);
    engine::Prefs::SetString(GameConst::UserName, kUserName);
    engine::Prefs::SetString(GameConst::UserId, kUserId);
}

/// A player who has claimed the new-user gift, so it does not open over the menu by itself
/// (a logged-in player is offered it). Call it once the boot scene is loaded, before the
/// menu comes up; tests of the gift leave it out.
inline void PassNewUserGift() {
    if (GameDataManager::Instance && GameDataManager::Instance->PlayerData())
        GameDataManager::Instance->PlayerData()->isGetStaterPack = true;
}

inline void PassFirstStartPanels() {
    PassPrivacyAndLogin();
    UI_FirstStartGuide::MarkAllFinished();
}

/// Boots `h` as the returning player; false when the boot scene does not load.
template <class Harness>
bool BootReturningPlayer(Harness& h) {
    PassFirstStartPanels();
    content::RegisterScenes(h.engine().scenes());
    if (!h.LoadScene(content::kBootScene)) return false;
    PassNewUserGift();
    return true;
}

}  // namespace first_start
