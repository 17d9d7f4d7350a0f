#pragma once
// The game's event names. Each value is its own name, except OnInGameScoreUpdate, which is
// raised as "OnInGameScoreAdd".

#include <string>

struct ProjectConst {
    static inline const std::string OnBallCollision = "OnBallCollision";
    static inline const std::string OnNewBallSpawnAfterMerge = "OnNewBallSpawnAfterMerge";
    static inline const std::string OnNextBallPreview = "OnNextBallPreview";
    /// The bead the next touch takes, for the preview, when no bead was released to show
    /// it (the board's start; an answer to OnNextBallPreviewAsked). OnNextBallPreview
    /// itself means a release.
    static inline const std::string OnNextBallShown = "OnNextBallShown";
    static inline const std::string OnNextBallPreviewAsked = "OnNextBallPreviewAsked";
    static inline const std::string OnNewBallSpawn = "OnNewBallSpawn";
    static inline const std::string OnNewBallSpawnAfterMergeScoreAdd =
        "OnNewBallSpawnAfterMergeScoreAdd";
    static inline const std::string OnInGameScoreUpdate = "OnInGameScoreAdd";
    static inline const std::string OnAcc001BtnClicked = "OnAcc001BtnClicked";
    static inline const std::string OnAcc002BtnClicked = "OnAcc002BtnClicked";
    static inline const std::string OnAcc003BtnClicked = "OnAcc003BtnClicked";
    static inline const std::string OnAcc002CoverShow = "OnAcc002CoverShow";
    static inline const std::string OnAcc002CoverHide = "OnAcc002CoverHide";
    static inline const std::string OnAcc002Unuse = "OnAcc002Unuse";
    static inline const std::string OnAcc002DoEffect = "OnAcc002DoEffect";
    static inline const std::string OnAccBlasterFinish = "OnAccBlasterFinish";
    static inline const std::string OnGameOver = "OnGameOver";
    static inline const std::string OnScStartFill = "OnScStartFill";
    static inline const std::string OnScEndFill = "OnScEndFill";
    static inline const std::string OnSCUnlocked = "OnSCUnlocked";
    static inline const std::string OnStartPCForUnlock = "OnStartPCForUnlock";
    static inline const std::string OnStartPCForDiy = "OnStartPCForDiy";
    static inline const std::string OnPlayerBallCoinNumChange = "OnPlayerBallCoinNumChange";
    static inline const std::string OnDailyRewardClaimedCountExceed =
        "OnDailyRewardClaimedCountExceed";
    static inline const std::string OnDailyRewardClaimed = "OnDailyRewardClaimed";
    static inline const std::string OnSCDiyBallAdd = "OnSCDiyBallAdd";
    static inline const std::string OnGFBallReturn = "OnGFBallReturn";
    static inline const std::string OnGFBallSwap = "OnGFBallSwap";
    static inline const std::string OnMakingSC = "OnMakingSC";
    static inline const std::string OnFinishSC = "OnFinishSC";
    static inline const std::string OnMainPanelScoreUpdate = "OnMainPanelScoreUpdate";
    static inline const std::string UpdateBoosterNumber = "UpdateBoosterNumber";
    static inline const std::string OnBoosterAdd = "OnBoosterAdd";
    static inline const std::string OnPlayerGetNewUserGift = "OnPlayerGetNewUserGift";
    /// The player confirmed leaving the board: the game is given up, not ended.
    static inline const std::string OnGameGivenUp = "OnGameGivenUp";
};
