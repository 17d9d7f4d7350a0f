/*
 * Gives code that never meets directly a common text to agree on: whoever raises an event and
 * whoever listens for it, or whoever writes a key and whoever reads it, use the same constant.
 * There is no logic or changing state here, so a wrong pairing compiles and shows up only as an
 * event nobody hears or a value nobody finds.
 */
#pragma once
// Event names and keys of the SDK layer. Each value is its own name.

#include <string>

namespace VeskStudio::Frame::_02_Manager {

// Events and keys share one plain string type, so the compiler cannot tell them apart. Being
// inline, each string is a single object for the whole program, and a file-level object defined
// after this include can already use it while being constructed.
struct SDKConst {
    // The text puts the loading part before the ad kind and spells "Video", so a search for the
    // "OnRewardVedio" prefix used below does not find it.
    static inline const std::string OnStartLoadingRewardVideo = "OnStartLoadingRewardVideo";
    // The next six names are three for loading and three for bidding, each with a start, a finish
    // and a failure. They are separate from the ad-level load names that follow: listening for one
    // kind does not bring in the other.
    static inline const std::string OnRewardVedioStartLoadingADSource =
        "OnRewardVedioStartLoadingADSource";
    static inline const std::string OnRewardVedioFinishLoadingADSource =
        "OnRewardVedioFinishLoadingADSource";
    static inline const std::string OnRewardVedioFailToLoadADSource =
        "OnRewardVedioFailToLoadADSource";
    static inline const std::string OnRewardVedioStartBiddingADSource =
        "OnRewardVedioStartBiddingADSource";
    static inline const std::string OnRewardVedioFinishBiddingADSource =
        "OnRewardVedioFinishBiddingADSource";
    static inline const std::string OnRewardVedioFailBiddingADSource =
        "OnRewardVedioFailBiddingADSource";
    // This text is also the beginning of the failure name on the next line, so names must be
    // compared whole; a prefix test would take a failure for a load.
    static inline const std::string OnRewardVedioAdLoad = "OnRewardVedioAdLoad";
    static inline const std::string OnRewardVedioAdLoadFail = "OnRewardVedioAdLoadFail";
    static inline const std::string OnRewardVedioAdVideoStartEvent =
        "OnRewardVedioAdVideoStartEvent";
    static inline const std::string OnRewardVedioAdVideoEndEvent = "OnRewardVedioAdVideoEndEvent";
    static inline const std::string OnRewardVedioAdVideoPlayFail = "OnRewardVedioAdVideoPlayFail";
    static inline const std::string OnRewardVedioAdClick = "OnRewardVedioAdClick";
    // The ad interface announces the reward under this name, with the placement identifier. Code
    // that grants something should listen here and not to the video's end or close, which have
    // names of their own.
    static inline const std::string OnRewardVedioReward = "OnRewardVedioReward";
    static inline const std::string OnRewardVedioAdVideoClosedEvent =
        "OnRewardVedioAdVideoClosedEvent";
    // The interstitial names do not mirror the rewarded ones exactly, so one cannot be built from
    // the other by changing the prefix.
    static inline const std::string OnStartLoadingInterstitial = "OnStartLoadingInterstitial";
    static inline const std::string OnInterstitialAdLoad = "OnInterstitialAdLoad";
    static inline const std::string OnInterstitialAdLoadFail = "OnInterstitialAdLoadFail";
    static inline const std::string OnInterstitialAdShow = "OnInterstitialAdShow";
    static inline const std::string OnInterstitialAdClick = "OnInterstitialAdClick";
    static inline const std::string OnInterstitialAdClose = "OnInterstitialAdClose";
    static inline const std::string OnInterstitialAdShowFail = "OnInterstitialAdShowFail";
    static inline const std::string OnInterstitialAdVideoStart = "OnInterstitialAdVideoStart";
    static inline const std::string OnInterstitialAdVideoEnd = "OnInterstitialAdVideoEnd";
    static inline const std::string OnInterstitialAdVideoFailure = "OnInterstitialAdVideoFailure";
    static inline const std::string OnInterstitialStartLoadingADSource =
        "OnInterstitialStartLoadingADSource";
    static inline const std::string OnInterstitialFinishLoadingADSource =
        "OnInterstitialFinishLoadingADSource";
    static inline const std::string OnInterstitialFailToLoadADSource =
        "OnInterstitialFailToLoadADSource";
    static inline const std::string OnInterstitialStartBiddingADSource =
        "OnInterstitialStartBiddingADSource";
    static inline const std::string OnInterstitialFinishBiddingADSource =
        "OnInterstitialFinishBiddingADSource";
    // The bidding failure is "FinishFailBidding" here but "FailBidding" in the rewarded group.
    static inline const std::string OnInterstitialFinishFailBiddingADSource =
        "OnInterstitialFinishFailBiddingADSource";
    // Each banner name ends in "Event", and its source names say "AdSource", with "Attempt" and
    // "Filled" where the groups above say "ADSource", "Start" and "Finish".
    static inline const std::string OnBannerAdLoadEvent = "OnBannerAdLoadEvent";
    static inline const std::string OnBannerAdLoadFailureEvent = "OnBannerAdLoadFailureEvent";
    static inline const std::string OnBannerAdImpressEvent = "OnBannerAdImpressEvent";
    static inline const std::string OnBannerAdAutoRefreshEvent = "OnBannerAdAutoRefreshEvent";
    static inline const std::string OnBannerAdAutoRefreshFailureEvent =
        "OnBannerAdAutoRefreshFailureEvent";
    static inline const std::string OnBannerAdClickEvent = "OnBannerAdClickEvent";
    static inline const std::string OnBannerAdCloseEvent = "OnBannerAdCloseEvent";
    static inline const std::string OnBannerAdSourceAttemptEvent = "OnBannerAdSourceAttemptEvent";
    static inline const std::string OnBannerAdSourceFilledEvent = "OnBannerAdSourceFilledEvent";
    static inline const std::string OnBannerAdSourceLoadFailureEvent =
        "OnBannerAdSourceLoadFailureEvent";
    static inline const std::string OnBannerAdSourceBiddingAttemptEvent =
        "OnBannerAdSourceBiddingAttemptEvent";
    static inline const std::string OnBannerAdSourceBiddingFilledEvent =
        "OnBannerAdSourceBiddingFilledEvent";
    static inline const std::string OnBannerAdSourceBiddingFailureEvent =
        "OnBannerAdSourceBiddingFailureEvent";
    // A load can end under three names: loaded, failed or timed out. Code that waits for the load
    // to end needs all three, or it may wait on after a timeout.
    static inline const std::string OnSplashAdLoad = "OnSplashAdLoad";
    static inline const std::string OnSplashAdLoadFailed = "OnSplashAdLoadFailed";
    static inline const std::string OnSplashAdLoadTimeout = "OnSplashAdLoadTimeout";
    static inline const std::string OnSplashAdShow = "OnSplashAdShow";
    static inline const std::string OnSplashAdClose = "OnSplashAdClose";
    static inline const std::string OnSplashAdClick = "OnSplashAdClick";
    // The six source names have a small letter after "On" and put the verb before "Splash". String
    // comparison is case-sensitive, so the exact text matters.
    static inline const std::string OnstartSplashLoadingADSource = "OnstartSplashLoadingADSource";
    static inline const std::string OnfinishSplashLoadingADSource = "OnfinishSplashLoadingADSource";
    static inline const std::string OnfailSplashToLoadADSource = "OnfailSplashToLoadADSource";
    static inline const std::string OnstartSplashBiddingADSource = "OnstartSplashBiddingADSource";
    static inline const std::string OnfinishSplashBiddingADSource = "OnfinishSplashBiddingADSource";
    static inline const std::string OnfailSplashBiddingADSource = "OnfailSplashBiddingADSource";
    // Start-up has a separate name per service, so a listener can wait for just one.
    // OnDeduVeriSDKInit, at the end of the list, follows the same pattern.
    static inline const std::string OnTakuSDKInit = "OnTakuSDKInit";
    static inline const std::string OnTapTapSDKInit = "OnTapTapSDKInit";
    static inline const std::string OnTapTapStartLogin = "OnTapTapStartLogin";
    static inline const std::string OnTapTapStartCompliance = "OnTapTapStartCompliance";
    static inline const std::string OnTapTapLogout = "OnTapTapLogout";
    // These three say "RewardedVideo", not "RewardVedio", and are different strings from the
    // rewarded group at the top.
    static inline const std::string OnShowRewardedVideo = "OnShowRewardedVideo";
    static inline const std::string OnTakuRewardedVideo = "OnTakuRewardedVideo";
    static inline const std::string OnRewardedVideoCheckResult = "OnRewardedVideoCheckResult";
    // The "Tt" prefix keeps these names apart from similar ones without it. If a value has been
    // stored under one of these texts, changing the spelling would leave it unreachable under the
    // new one.
    static inline const std::string TtOnShowFromSideBar = "TtOnShowFromSideBar";
    static inline const std::string TtUserOpenId = "TtUserOpenId";
    static inline const std::string TtUserSessionKey = "TtUserSessionKey";
    static inline const std::string TtUserToken = "TtUserToken";
    static inline const std::string TtAnonymousOpenid = "TtAnonymousOpenid";
    static inline const std::string TtLoginFaild = "TtLoginFaild";
    static inline const std::string TtTokenExpireTimeSecond = "TtTokenExpireTimeSecond";
    static inline const std::string TtUserTokenAquireTime = "TtUserTokenAquireTime";
    static inline const std::string TtOnAppHide = "TtOnAppHide";
    static inline const std::string TtFirstLoginFlag = "TtFirstLoginFlag";
    static inline const std::string AdTrackTargetIpuValue = "AdTrackTargetIpuValue";
    static inline const std::string CompleteGameAddiction = "CompleteGameAddiction";
    static inline const std::string LastOfflineTime = "LastOfflineTime";
    // IsPushFeedAgree and OnPushFeedAgree differ only in their first two letters, and using one
    // for the other still compiles.
    static inline const std::string IsPushFeedAgree = "IsPushFeedAgree";
    static inline const std::string IsPushFeedGetRewards = "IsPushFeedGetRewards";
    static inline const std::string OnPushFeedAgree = "OnPushFeedAgree";
    // The gift interface's redeem call returns nothing, so its result cannot come back as a return
    // value. Success and failure have separate names, and a listener interested in both must
    // subscribe twice.
    static inline const std::string OnGiftSuccess = "OnGiftSuccess";
    static inline const std::string OnGiftFail = "OnGiftFail";
    static inline const std::string OnDeduVeriSDKInit = "OnDeduVeriSDKInit";
};

}  // namespace VeskStudio::Frame::_02_Manager
