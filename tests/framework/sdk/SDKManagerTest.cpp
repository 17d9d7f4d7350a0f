// The SDK manager: wrappers found on sdkRoot's direct children, started one after
// another, handed out by capability; the placement table's lookups.

#include "Frame/02_Manager/10_SDK/Core/IAdSDK.h"
#include "Frame/02_Manager/10_SDK/Core/IAuthSDK.h"
#include "Frame/02_Manager/10_SDK/Core/IDeviceSDK.h"
#include "Frame/02_Manager/10_SDK/Core/IGiftSDK.h"
#include "Frame/02_Manager/10_SDK/Core/IPlatformReview.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConfigSo.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using namespace VeskStudio::Frame::_02_Manager;
using VeskStudio::Frame::_02_Manager::_10_SDK::Core::Interface::IPlatformReview;

namespace {

/// A wrapper that records its start and calls back at once, or never.
class FakeSdk : public engine::Behaviour, public virtual IBaseSDK {
  public:
    // Cleared by a test to model a wrapper whose start never finishes. Initialize still sets
    // initialised, so a stalled start can be told from one that was never attempted.
    bool callsBack = true;
    bool initialised = false;
    void Initialize(std::function<void()> callback) override {
        initialised = true;
        // The callback runs inside Initialize, before it returns, so whoever starts the wrapper
        // must cope with being told "done" while still in the call.
        if (callsBack) callback();
    }
};

// Only the type matters: the bodies do nothing and the tests find the object by its interfaces.
// FakeSdk inherits IBaseSDK virtually, and comparing an IBaseSDK pointer with a FakeAd pointer
// compiles only while that base stays unambiguous.
class FakeAd : public FakeSdk, public IAdSDK {
  public:
    void LoadAllAd() override {}
    bool IsAdReady(const std::optional<std::string>&) override { return false; }
    void LoadAd(const std::string&, bool) override {}
    void ShowRewardedVideoAd(const std::optional<std::string>&) override {}
    void ShowInterstitialAd(const std::string&) override {}
    void DisposeAds() override {}
};

// One component with three capabilities, so three different lookups must lead back to the same
// object.
class FakePublisher : public FakeSdk, public IAuthSDK, public IPlatformReview, public IGiftSDK {
  public:
    bool CheckLoginStatus() override { return false; }
    void StartLogin() override {}
    void StarCompliance() override {}
    void StartLogout() override {}
    void StartReview() override {}
    void RedeemGiftCode(const std::string&) override {}
};

// Members are built in declaration order: the harness has to exist before the objects, and sdkRoot
// needs root. The manager's own sdkRoot field stays unset until Init() below assigns it.
struct SDKManagerTest : testing::Test {
    engine::testing::Harness h;
    engine::GameObject* root = engine::GameObject::Create("GameRoot");
    SDKManager* manager = root->AddComponent<SDKManager>();
    engine::GameObject* sdkRoot = engine::GameObject::Create("SDKRoot", root->transform());

    // Puts each wrapper on a game object of its own, directly under sdkRoot unless a parent is
    // given. The order of calls matters, because the tests expect wrappers to be found and started
    // in the order they were added.
    template <class T>
    T* AddWrapper(const char* name, engine::Transform* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent ? parent : sdkRoot->transform());
        return go->AddComponent<T>();
    }
    // Call this after the wrappers are added: manager->Init() collects them at once, as the tests
    // read _sdks and look capabilities up without running a frame.
    void Init() {
        manager->sdkRoot = sdkRoot->transform();
        manager->Init();
    }
};

TEST_F(SDKManagerTest, CapabilitiesGoToTheFirstWrapperImplementingThem) {
    FakeAd* ad = AddWrapper<FakeAd>("MTakuSDK");
    FakePublisher* publisher = AddWrapper<FakePublisher>("MTapSDK");
    Init();
    EXPECT_EQ(manager->GetSDK<IAdSDK>(), ad);
    EXPECT_EQ(manager->GetSDK<IAuthSDK>(), publisher);
    EXPECT_EQ(manager->GetSDK<IGiftSDK>(), publisher);
    EXPECT_EQ(manager->GetSDK<IPlatformReview>(), publisher);
    // Both wrappers are an IBaseSDK, so this is the lookup that depends on order: the ad wrapper
    // was added first and wins.
    EXPECT_EQ(manager->GetSDK<IBaseSDK>(), ad);
    EXPECT_EQ(SDKManager::Instance.Get(), manager);
}

TEST_F(SDKManagerTest, AMissingCapabilityIsNoneAndLoggedOncePerCall) {
    AddWrapper<FakeAd>("MTakuSDK");
    Init();
    // Drops whatever Init logged, so the counts below come from the lookups alone.
    h.log().Clear();
    EXPECT_EQ(manager->GetSDK<IDeviceSDK>(), nullptr);
    EXPECT_EQ(h.log().Count(SDKManager::kMissingSdkMessage), 1);
    EXPECT_EQ(manager->GetSDK<IDeviceSDK>(), nullptr);
    EXPECT_EQ(h.log().Count(SDKManager::kMissingSdkMessage), 2);
    // The total equals the count of the missing-capability message, so two failed lookups wrote
    // two records and nothing else.
    EXPECT_EQ(h.log().Records().size(), 2u);
}

TEST_F(SDKManagerTest, OnlyDirectChildrenWithAWrapperAreCollected) {
    // Of the three children of sdkRoot, this one has no wrapper and Holder has one only beneath
    // it. Just MTapSDK qualifies, hence a size of 1.
    engine::GameObject::Create("Empty", sdkRoot->transform());
    auto* holder = engine::GameObject::Create("Holder", sdkRoot->transform());
    AddWrapper<FakeAd>("Grandchild", holder->transform());
    FakePublisher* publisher = AddWrapper<FakePublisher>("MTapSDK");
    Init();
    // A fatal check, because the next line indexes the first element.
    ASSERT_EQ(manager->_sdks.size(), 1u);
    EXPECT_EQ(manager->_sdks[0].Get(), publisher);
    // The grandchild FakeAd does exist in the scene, so a null result shows that the search stops
    // at direct children.
    EXPECT_EQ(manager->GetSDK<IAdSDK>(), nullptr);
}

TEST_F(SDKManagerTest, WrappersStartOneAfterAnotherOnLaterResumptions) {
    FakeSdk* first = AddWrapper<FakeSdk>("A");
    FakeSdk* second = AddWrapper<FakeSdk>("B");
    Init();
    // No frame has run yet: the first wrapper is started within Init itself. The second is not,
    // even though the first called back immediately.
    EXPECT_TRUE(first->initialised);
    EXPECT_FALSE(second->initialised) << "the next one waits for the routine's next resumption";
    h.RunFrames(2);
    EXPECT_TRUE(second->initialised);
}

TEST_F(SDKManagerTest, AWrapperThatNeverCallsBackStopsTheOnesAfterIt) {
    FakeSdk* first = AddWrapper<FakeSdk>("A");
    FakeSdk* silent = AddWrapper<FakeSdk>("B");
    FakeSdk* last = AddWrapper<FakeSdk>("C");
    // Set before Init because Initialize reads the flag at the moment the wrapper is started.
    silent->callsBack = false;
    Init();
    h.log().Clear();
    // Two frames were enough to start a second wrapper in the test above. Five seconds without the
    // third starting shows that the wait is not cut short in that time, and the empty log shows
    // that it passes silently.
    h.RunFor(5.0f);
    EXPECT_TRUE(first->initialised);
    EXPECT_TRUE(silent->initialised);
    EXPECT_FALSE(last->initialised);
    EXPECT_TRUE(h.log().Records().empty());
}

TEST_F(SDKManagerTest, NoSdkRootMeansNoWrappers) {
    // Calls the manager directly instead of the fixture's Init(), which would have assigned
    // sdkRoot.
    manager->Init();
    EXPECT_TRUE(manager->_sdks.empty());
    EXPECT_EQ(manager->GetSDK<IAdSDK>(), nullptr);
}

struct LookupCase {
    std::map<std::string, std::string> table;
    std::string name;
    std::optional<std::string> expected;
};

class PlacementLookupTest : public testing::TestWithParam<LookupCase> {};

TEST_P(PlacementLookupTest, NamesMapToIdentifiersAndAbsentNamesToNone) {
    // This suite has no fixture of its own to hold a harness, so each case creates one, which also
    // gives it a log to inspect. An absent name must yield none without writing a record.
    engine::testing::Harness h;
    SDKConfigSo config;
    config.TakuAdPlacementDict = GetParam().table;
    EXPECT_EQ(config.GetTakuAdPlacementID(GetParam().name), GetParam().expected);
    EXPECT_TRUE(h.log().Records().empty());
}

// The third case differs from its key only in the capital B, so lookup is case-sensitive. The last
// two cover an empty table, once with an ordinary name and once with an empty one.
INSTANTIATE_TEST_SUITE_P(
    Cases, PlacementLookupTest,
    testing::Values(
        LookupCase{{{"booster_acc001", "b1"}, {"shop_refresh", "s2"}}, "shop_refresh", "s2"},
        LookupCase{{{"booster_acc001", "b1"}}, "booster_acc002", std::nullopt},
        LookupCase{{{"booster_acc001", "b1"}}, "Booster_acc001", std::nullopt},
        LookupCase{{}, "booster_acc001", std::nullopt}, LookupCase{{}, "", std::nullopt}));

TEST(SDKConstTest, ValuesAreTheirOwnNames) {
    EXPECT_EQ(SDKConst::OnStartLoadingRewardVideo, "OnStartLoadingRewardVideo");
    // The spelling is checked as it stands: changing "Vedio" in the value alone makes this fail.
    EXPECT_EQ(SDKConst::OnRewardVedioReward, "OnRewardVedioReward");
    EXPECT_EQ(SDKConst::OnTapTapSDKInit, "OnTapTapSDKInit");
    EXPECT_EQ(SDKConst::OnDeduVeriSDKInit, "OnDeduVeriSDKInit");
}

}  // namespace
