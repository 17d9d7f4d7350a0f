#pragma once
// The save fields of PlayerData and its companion records, in declaration order: the one
// list the save file, its reader and the JSON copy all follow.

#include "Frame/03_System/01_Save/RecordFields.h"
#include "Scripts/PlayerData.h"
#include "Scripts/PlayerSetting.h"

namespace VeskStudio::Frame::_03_System::_01_Save {

// One entry of PlayerData's Unlocks list. Id is text here, unlike the numeric ids of the bead and
// workshop records.
template <>
struct RecordFields<ScUnlockStatus> {
    static constexpr std::string_view ClassName = "ScUnlockStatus";
    static constexpr auto fields = std::make_tuple(Field("Id", &ScUnlockStatus::Id),
                                                   Field("CurrentExp", &ScUnlockStatus::CurrentExp),
                                                   Field("Unlocked", &ScUnlockStatus::Unlocked));
};

// The class name and keys keep their odd spelling, because the literals are what a save holds; a
// corrected spelling would be a different name.
template <>
struct RecordFields<DiyScSlotPlaceDta> {
    static constexpr std::string_view ClassName = "DiyScSlotPlaceDta";
    static constexpr auto fields =
        std::make_tuple(Field("id", &DiyScSlotPlaceDta::id),
                        Field("slotPosition", &DiyScSlotPlaceDta::slotPosition));
};

template <>
struct RecordFields<DiyScData> {
    static constexpr std::string_view ClassName = "DiyScData";
    static constexpr auto fields = std::make_tuple(
        Field("id", &DiyScData::id), Field("isUnderWork", &DiyScData::isUnderWork),
        Field("isMaking", &DiyScData::isMaking), Field("isFinished", &DiyScData::isFinished),
        Field("hasNotified", &DiyScData::hasNotified),
        Field("DiyBallObjects", &DiyScData::DiyBallObjects));
};

template <>
struct RecordFields<BallData> {
    static constexpr std::string_view ClassName = "BallData";
    static constexpr auto fields =
        std::make_tuple(Field("id", &BallData::id), Field("ballName", &BallData::ballName),
                        Field("currentNum", &BallData::currentNum));
};

template <>
struct RecordFields<ShopBallRefreshData> {
    static constexpr std::string_view ClassName = "ShopBallRefreshData";
    static constexpr auto fields = std::make_tuple(
        Field("LastRefreshDate", &ShopBallRefreshData::LastRefreshDate),
        Field("canRefresh", &ShopBallRefreshData::canRefresh),
        Field("lastShopBallRefreshID", &ShopBallRefreshData::lastShopBallRefreshID));
};

template <>
struct RecordFields<DailyRewardData> {
    static constexpr std::string_view ClassName = "DailyRewardData";
    static constexpr auto fields =
        std::make_tuple(Field("LastClaimDate", &DailyRewardData::LastClaimDate),
                        Field("ClaimedCountToday", &DailyRewardData::ClaimedCountToday),
                        Field("specialClaimCount", &DailyRewardData::specialClaimCount),
                        Computed("NormalRewardResult", &DailyRewardData::NormalRewardResult),
                        Computed("SpecialRewardResult", &DailyRewardData::SpecialRewardResult));
};

template <>
struct RecordFields<PlayerData> {
    static constexpr std::string_view ClassName = "PlayerData";
    // booster001 stands before IsMakingDiySC and the other two boosters after it, as in the class.
    // Grouping the boosters here would break the match with the declaration order.
    static constexpr auto fields = std::make_tuple(
        Field("HighestScore", &PlayerData::HighestScore),
        Field("lastPlayScore", &PlayerData::lastPlayScore),
        Field("currentScId", &PlayerData::currentScId),
        Field("currentScUnlockProgress", &PlayerData::currentScUnlockProgress),
        Field("ballCoins", &PlayerData::ballCoins), Field("Unlocks", &PlayerData::Unlocks),
        Field("DiyScDatas", &PlayerData::DiyScDatas), Field("BallDatas", &PlayerData::BallDatas),
        Field("ShopBallRefreshData", &PlayerData::ShopBallRefreshData),
        Field("lastPCEditorText", &PlayerData::lastPCEditorText),
        Field("dailyRewardData", &PlayerData::dailyRewardData),
        Field("booster001", &PlayerData::booster001),
        Field("IsMakingDiySC", &PlayerData::IsMakingDiySC),
        Field("booster002", &PlayerData::booster002), Field("booster003", &PlayerData::booster003),
        Field("isGetStaterPack", &PlayerData::isGetStaterPack));
};

// Not reachable from PlayerData, so a change here leaves the player save's layout alone.
template <>
struct RecordFields<PlayerSetting> {
    static constexpr std::string_view ClassName = "PlayerSetting";
    static constexpr auto fields = std::make_tuple(
        Field("isBGMOn", &PlayerSetting::isBGMOn), Field("isSFXOn", &PlayerSetting::isSFXOn),
        Field("isVibrationOn", &PlayerSetting::isVibrationOn),
        Field("versionCode", &PlayerSetting::versionCode));
};

}  // namespace VeskStudio::Frame::_03_System::_01_Save
