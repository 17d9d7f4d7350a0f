// The SDK root of the real boot scene: the ad wrapper first under it, the authored
// placement table, the deployment settings laid over the shipped ones, and a rewarded
// video paid end to end with the stand-in set to pay at once.

#include "content/Content.h"
#include "content/boot/BootScene.h"
#include "content/boot/SdkSettings.h"
#include "content/data/ConfigData.h"
#include "content/ui/TipsPrefab.h"

#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/10_SDK/Core/IAdSDK.h"
#include "Frame/02_Manager/10_SDK/Core/IAuthSDK.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "Frame/02_Manager/10_SDK/Taku/MTakuSDK.h"
#include "content/panels/PanelPaths.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "sdk/taku/AdNetwork.h"
#include "tests/HostileFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

using namespace VeskStudio::Frame::_02_Manager;

namespace {

// The harness is built fresh for each test, but nothing is booted until the test calls Boot. That
// leaves room to put files into the data directory first.
struct SdkBootTest : testing::Test {
    engine::testing::Harness h;

    // A fatal assertion in here returns from Boot alone and the calling test carries on, which is
    // why tests assert on the manager or wrapper again before they follow the pointer.
    void Boot() {
        content::RegisterScenes(h.engine().scenes());
        ASSERT_TRUE(h.LoadScene(content::kBootScene));
        ASSERT_FALSE(content::BootFailed());
    }
    // Call this before Boot, since the settings are taken in while the scene loads. The stream is
    // a temporary, so it is flushed and closed by the end of the statement and the file is
    // complete when the boot reads it.
    void WriteDeployment(const std::string& text) {
        std::ofstream(h.dataDir() / content::SdkSettings::kFileName) << text;
    }
};

TEST_F(SdkBootTest, TheAdWrapperIsTheFirstChildOfTheSdkRootAndAnswersForAds) {
    Boot();
    ASSERT_TRUE(SDKManager::Instance);
    engine::GameObject* sdkRoot =
        h.Find(content::panels::Path(content::panels::kGameRoot, content::panels::kSdkRoot));
    ASSERT_NE(sdkRoot, nullptr);
    ASSERT_GT(sdkRoot->transform()->childCount(), 0);
    auto* wrapper = sdkRoot->transform()->GetChild(0)->gameObject()->GetComponent<MTakuSDK>();
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(SDKManager::Instance->GetSDK<IAdSDK>(), wrapper);
}

TEST_F(SdkBootTest, ThePlacementTableHoldsTheAuthoredIdentifiers) {
    Boot();
    const SDKConfigSo& config = *SDKManager::Instance->sdkConfigFile;
    const std::map<std::string, std::string> expected = {
        {"booster_acc001", "b64a0c1001"},      {"booster_acc002", "b64a0c1002"},
        {"booster_acc003", "b64a0c1003"},      {"result_double", "b64a0c2001"},
        {"gf_speed_up", "b64a0c3001"},         {"new_user_gift", "b64a0c4001"},
        {"progress_bar_reward", "b64a0c5001"}, {"shop_special_reward", "b64a0c6001"},
        {"shop_refresh", "b64a0c6002"}};
    // Map equality covers both directions: a missing placement, a changed identifier and an extra
    // entry all fail here.
    EXPECT_EQ(config.TakuAdPlacementDict, expected);
    // An unknown name has to give no value at all, which a caller can tell apart from an empty
    // identifier.
    EXPECT_EQ(config.GetTakuAdPlacementID("no_such_placement"), std::nullopt);
}

TEST_F(SdkBootTest, TwoPressesBeforePrivacyShowTheNotReadyTipTwiceOnTheTipLine) {
    Boot();
    h.RunFrames(2);
    IAdSDK* ads = SDKManager::Instance->GetSDK<IAdSDK>();
    ads->ShowRewardedVideoAd(std::string("b64a0c1001"));
    ads->ShowRewardedVideoAd(std::string("b64a0c1001"));
    h.RunFor(0.5f);
    EXPECT_TRUE(h.IsVisible(content::panels::kTips));
    EXPECT_EQ(h.TextOf(content::panels::kTipsText), MTakuSDK::kNotReadyTip);
    EXPECT_EQ(UIManager::Instance->UITips->TipQueue.size(), 1u);
    h.RunFor(content::kTipShowSeconds);
    EXPECT_EQ(h.TextOf(content::panels::kTipsText), MTakuSDK::kNotReadyTip);
    EXPECT_TRUE(UIManager::Instance->UITips->TipQueue.empty()) << "the second tip is on show";
    EXPECT_EQ(taku::AdNetwork::Overlay(), nullptr);
}

TEST_F(SdkBootTest, AcceptingPrivacyThenWatchingAVideoRaisesTheRewardOnce) {
    content::WriteInstantAdSettings(h.dataDir());
    Boot();
    std::vector<std::string> rewards;
    EventManager::Instance->AddListener(
        SDKConst::OnRewardVedioReward,
        engine::Delegate<void(std::string)>([&rewards](std::string id) { rewards.push_back(id); }));
    h.RunFrames(2);
    // Raising this event by hand takes the place of the player's consent. The frames after it give
    // the wrapper time to act before readiness is asked for.
    EventManager::Instance->EventTrigger(SDKConst::OnTapTapSDKInit);
    h.RunFrames(2);
    IAdSDK* ads = SDKManager::Instance->GetSDK<IAdSDK>();
    ASSERT_TRUE(ads->IsAdReady(std::string("b64a0c6002")));
    ads->ShowRewardedVideoAd(std::string("b64a0c6002"));
    h.RunFor(0.5f);
    // ElementsAre checks the length as well, so a reward raised twice fails just like one that is
    // missing or carries another placement's identifier.
    EXPECT_THAT(rewards, testing::ElementsAre("b64a0c6002"));
}

TEST_F(SdkBootTest, DeploymentValuesReachTheWrapperAndTheKeyIsNeverLogged) {
    WriteDeployment(
        R"({"taku": {"appId": "deployed-id", "appKey": "deployed-secret", "isDebug": true}})");
    Boot();
    auto* wrapper = dynamic_cast<MTakuSDK*>(SDKManager::Instance->GetSDK<IAdSDK>());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->appId, "deployed-id");
    EXPECT_EQ(wrapper->appKey, "deployed-secret");
    EXPECT_TRUE(wrapper->isDebug);
    // Initialisation is started and given three seconds before the log is searched, so the check
    // covers what the wrapper logs while it starts up and not just the boot.
    EventManager::Instance->EventTrigger(SDKConst::OnTapTapSDKInit);
    h.RunFor(3.0f);
    EXPECT_FALSE(h.log().Contains("deployed-secret"));
}

// A member that does not fit gives way to its shipped value and the rest of the file holds;
// one line names the file and the key, quoting nothing of it.
struct BrokenSettings {
    const char* name;
    const char* text;
    const char* logged;
};

void PrintTo(const BrokenSettings& c, std::ostream* os) {
    *os << c.name;
}

class SdkSettingsTest : public testing::TestWithParam<BrokenSettings> {};

TEST_P(SdkSettingsTest, AMemberThatDoesNotFitGivesWayToTheShippedOneAndTheRestHolds) {
    engine::testing::Harness h;
    const std::filesystem::path shipped =
        content::DataDirectory() / content::SdkSettings::kFileName;
    const auto defaults = content::LoadSdkSettings(shipped, h.dataDir() / "absent.json");
    ASSERT_TRUE(defaults);
    const std::filesystem::path file = h.dataDir() / content::SdkSettings::kFileName;
    std::ofstream(file) << GetParam().text;
    h.log().Clear();
    const auto settings = content::LoadSdkSettings(shipped, file);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->takuAppId, "deployed-id") << "the members that fit are kept";
    EXPECT_EQ(settings->takuAppKey == "hunter2" ? defaults->takuAppKey : settings->takuAppKey,
              defaults->takuAppKey);
    EXPECT_TRUE(settings->takuStandIn.fillRate >= 0.0f && settings->takuStandIn.fillRate <= 1.0f);
    EXPECT_EQ(settings->tapStandIn.accounts.size(), defaults->tapStandIn.accounts.size());
    ASSERT_EQ(h.log().Records().size(), 1u);
    EXPECT_THAT(h.log().Records()[0].message, testing::HasSubstr(file.string()));
    EXPECT_THAT(h.log().Records()[0].message, testing::HasSubstr(GetParam().logged));
    EXPECT_THAT(h.log().Records()[0].message, testing::Not(testing::HasSubstr("hunter2")));
}

INSTANTIATE_TEST_SUITE_P(
    Files, SdkSettingsTest,
    testing::Values(
        BrokenSettings{"KeyNotText", R"({"taku": {"appId": "deployed-id", "appKey": 7}})",
                       "\"appKey\" must be a string"},
        BrokenSettings{"FillRateOutOfRange",
                       R"({"taku": {"appId": "deployed-id", "standIn": {"fillRate": 2}}})",
                       "\"fillRate\""},
        BrokenSettings{"VideoSecondsOutOfRange",
                       R"({"taku": {"appId": "deployed-id", "standIn": {"videoSeconds": 1e300}}})",
                       "\"videoSeconds\""},
        BrokenSettings{
            "DebugNotAFlag",
            R"({"taku": {"appId": "deployed-id", "appKey": "hunter2", "isDebug": "yes"}})",
            "\"isDebug\""},
        BrokenSettings{"StandInNotAnObject", R"({"taku": {"appId": "deployed-id", "standIn": 5}})",
                       "\"standIn\" must be an object"},
        BrokenSettings{"StandInRemoved", R"({"taku": {"appId": "deployed-id", "standIn": null}})",
                       "misses \"standIn\""},
        BrokenSettings{
            "AnAccountWithoutIds",
            R"({"taku": {"appId": "deployed-id"}, "taptap": {"standIn": {"accounts": [{"name": "hunter2"}]}}})",
            "\"accounts\""},
        BrokenSettings{"TwoMembers",
                       R"({"taku": {"appId": "deployed-id", "appKey": false, "isDebug": 1}})",
                       "\"appKey\" must be a string; \"isDebug\" must be true or false"}),
    [](const auto& info) { return std::string(info.param.name); });

// As reported: a wrong type in the file turned off both SDKs, so a new player could not
// log in and a returning one saw no video.
TEST_F(SdkBootTest, BothSdksStartOverADeploymentFileWithAWrongType) {
    WriteDeployment(R"({"taku":{"appKey":5}})");
    Boot();
    auto* ads = dynamic_cast<MTakuSDK*>(SDKManager::Instance->GetSDK<IAdSDK>());
    ASSERT_NE(ads, nullptr);
    EXPECT_EQ(ads->appKey, "local-taku-key");
    EXPECT_NE(SDKManager::Instance->GetSDK<IAuthSDK>(), nullptr) << "a new player can log in";
}

// A deployment file that cannot be taken in is passed over: the shipped values hold, and
// one line says why, naming the file.
class HostileSettingsTest : public testing::Test {
  protected:
    // Must stay the first member: members are initialised in the order they are declared, and the
    // deployment path below asks this harness for its data directory.
    engine::testing::Harness h;
    const std::filesystem::path shipped =
        content::DataDirectory() / content::SdkSettings::kFileName;
    const std::filesystem::path file = h.dataDir() / content::SdkSettings::kFileName;

    // Loads twice: once with a deployment path that does not exist, to learn the shipped values,
    // then with the file under test. Comparing the two keeps the shipped values out of the test,
    // so they can change freely. The caller must have put the file in place already.
    void ExpectShippedValuesAndOneLine(const char* logged) {
        const auto defaults = content::LoadSdkSettings(shipped, h.dataDir() / "absent.json");
        // Drops whatever the baseline load may have logged, so the single record counted below
        // belongs to the second load.
        h.log().Clear();
        const auto settings = content::LoadSdkSettings(shipped, file);
        ASSERT_TRUE(defaults);
        ASSERT_TRUE(settings) << logged;
        EXPECT_EQ(settings->takuAppId, defaults->takuAppId);
        EXPECT_EQ(settings->takuAppKey, defaults->takuAppKey);
        EXPECT_EQ(settings->takuStandIn.videoSeconds, defaults->takuStandIn.videoSeconds);
        ASSERT_EQ(h.log().Records().size(), 1u) << logged;
        EXPECT_THAT(h.log().Records()[0].message, testing::HasSubstr(file.string()));
        EXPECT_THAT(h.log().Records()[0].message, testing::HasSubstr(logged));
        EXPECT_THAT(h.log().Records()[0].message, testing::Not(testing::HasSubstr("hunter2")));
    }
};

TEST_F(HostileSettingsTest, AFileNestedTooDeepIsPassedOver) {
    // The key sits in front of the deep part, so a loader that took in what it had read before
    // giving up would show it in the comparison. The two closing braces end the taku object and
    // the root.
    std::ofstream(file) << R"({"taku":{"appKey":"hunter2","x":)" << hostile::NestedObjects(40000)
                        << "}}";
    ExpectShippedValuesAndOneLine("nests deeper than 64 levels");
}

TEST_F(HostileSettingsTest, AFileLargerThanAMegabyteIsPassedOver) {
    // The padding alone is 1 << 20 = 1048576 bytes, exactly the limit, and the JSON in front of it
    // takes the file over. Trailing spaces are legal in JSON, so size is the one reason to refuse
    // it, and an appId of "padded" would show that it had been taken in.
    std::ofstream(file) << R"({"taku":{"appId":"padded","appKey":"hunter2"}})"
                        << std::string(1u << 20, ' ');
    ExpectShippedValuesAndOneLine("more than the 1048576 allowed");
}

TEST_F(HostileSettingsTest, AFifoIsPassedOverWithoutWaitingForAWriter) {
    ASSERT_TRUE(hostile::MakeFifo(file));
    // Opening a FIFO for reading normally blocks until someone opens it for writing, so the
    // watchdog has to be in place before the load begins.
    hostile::FifoWatchdog watchdog(file);
    ExpectShippedValuesAndOneLine("not a regular file");
    EXPECT_FALSE(watchdog.Fired()) << "loading waited on the FIFO";
}

// A deployment file that gives no JSON object at all is passed over whole.
struct UnusableSettings {
    const char* name;
    std::function<void(const std::filesystem::path& file)> make;
    const char* logged;
};

void PrintTo(const UnusableSettings& c, std::ostream* os) {
    *os << c.name;
}

class UnusableSettingsTest : public HostileSettingsTest,
                             public testing::WithParamInterface<UnusableSettings> {};

TEST_P(UnusableSettingsTest, IsPassedOverWithOneLineAndTheShippedValuesHold) {
    GetParam().make(file);
    ExpectShippedValuesAndOneLine(GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(
    Files, UnusableSettingsTest,
    testing::Values(
        UnusableSettings{"Empty", [](const auto& file) { std::ofstream{file}; }, "is empty"},
        UnusableSettings{"NotJson",
                         [](const auto& file) { std::ofstream(file) << "appKey = hunter2\n"; },
                         "is not a JSON object"},
        UnusableSettings{
            "CutShort",
            [](const auto& file) { std::ofstream(file) << R"({"taku": {"appKey": "hunter2)"; },
            "is not a JSON object"},
        UnusableSettings{"AList", [](const auto& file) { std::ofstream(file) << "[1, 2]"; },
                         "is not a JSON object"},
        UnusableSettings{"LinkToATextFile",
                         [](const auto& file) {
                             std::ofstream(file.parent_path() / "notes.txt") << "hunter2 notes";
                             std::filesystem::create_symlink("notes.txt", file);
                         },
                         "is not a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

// As reported: the game started over such a file and died in the merge.
TEST_F(SdkBootTest, TheGameStartsOverADeploymentFileNested40000Deep) {
    // Here the deep file has no taku object around it, and it goes through the whole boot instead
    // of a direct call to the loader. Boot asserts that the scene still comes up.
    WriteDeployment(hostile::NestedObjects(40000));
    Boot();
    auto* wrapper = dynamic_cast<MTakuSDK*>(SDKManager::Instance->GetSDK<IAdSDK>());
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->appId, "local-taku-app");
    EXPECT_TRUE(h.log().Contains("nests deeper than 64 levels"));
}

TEST(SdkSettingsDefaultsTest, WithoutADeploymentFileTheShippedValuesHold) {
    engine::testing::Harness h;
    auto settings =
        content::LoadSdkSettings(content::DataDirectory() / content::SdkSettings::kFileName,
                                 h.dataDir() / content::SdkSettings::kFileName);
    ASSERT_TRUE(settings);
    EXPECT_FALSE(settings->takuAppId.empty());
    EXPECT_FALSE(settings->takuAppKey.empty());
    EXPECT_GT(settings->takuStandIn.loadDelaySeconds, 0.0f);
    EXPECT_GT(settings->takuStandIn.videoSeconds, 0.0f);
    // Having no deployment file is a normal state, unlike having a bad one, so it must not leave a
    // line in the log.
    EXPECT_TRUE(h.log().Records().empty());
}

}  // namespace
