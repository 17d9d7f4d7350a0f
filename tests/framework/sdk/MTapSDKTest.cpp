// The publisher wrapper over the local publisher SDK: start-up gated by the privacy
// notice, login answers and the keys they write, logout, compliance, review, and gift
// codes over real HTTPS against a server on 127.0.0.1.

#include "tests/framework/sdk/LocalHttpsServer.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/10_SDK/Core/SDKConst.h"
#include "Frame/02_Manager/10_SDK/TapTap/MTapSDK.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "sdk/taptap/ReviewOverlay.h"
#include "sdk/taptap/TapSdk.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <optional>
#include <thread>

using namespace VeskStudio::Frame::_02_Manager;
using VeskStudio::Frame::_01_Base::GameConst;

namespace {

struct MTapSDKTest : testing::Test {
    engine::testing::Harness h;
    engine::GameObject* root = engine::GameObject::Create("GameRoot");
    EventManager* bus = root->AddComponent<EventManager>();
    MTapSDK* tap = nullptr;
    std::vector<std::string> events;
    std::vector<TapGiftJsonData> successes;
    std::vector<std::optional<TapGiftErrorResponse>> failures;

    void Boot() { Boot(ScriptedAccount(taptap::ScriptedLogin::Account)); }
    void Boot(taptap::StandInSettings settings) {
        taptap::TapSdk::Configure(settings);
        tap = engine::GameObject::Create("MTapSDK", root->transform())->AddComponent<MTapSDK>();
        tap->ClientId = "test-client";
        tap->ClientSecretToken = "test-token";
        tap->nonceStr = "ABCDEF";
        bus->Init();
        for (const std::string* name : {&GameConst::LoginSuccess, &GameConst::LoginCanceled,
                                        &GameConst::LoginFail, &GameConst::AntiAddictionFail})
            bus->AddListener(*name,
                             engine::Delegate<void()>([this, name] { events.push_back(*name); }));
        bus->AddListener(SDKConst::OnGiftSuccess,
                         engine::Delegate<void(TapGiftJsonData)>(
                             [this](TapGiftJsonData d) { successes.push_back(d); }));
        bus->AddListener(
            SDKConst::OnGiftFail,
            engine::Delegate<void(std::optional<TapGiftErrorResponse>)>(
                [this](std::optional<TapGiftErrorResponse> e) { failures.push_back(e); }));
        tap->Initialize(nullptr);
        h.RunFrames(1);  // subscribes on its first frame
    }
    static taptap::StandInSettings ScriptedAccount(taptap::ScriptedLogin script) {
        taptap::StandInSettings s;
        s.accounts = {{"小明", "open-7", "union-7"}};
        s.scriptedLogin = script;
        s.answerDelaySeconds = 0.1f;
        return s;
    }
    void Agree() { bus->EventTrigger(SDKConst::OnTapTapSDKInit); }
    void LoginNow() {
        tap->StartLogin();
        h.RunFor(0.3f);
    }
};

// Boot has already called Initialize, so this shows that the call alone does not start the SDK:
// the event does.
TEST_F(MTapSDKTest, StartsOnlyOnceTheNoticeIsAccepted) {
    Boot();
    EXPECT_FALSE(taptap::TapSdk::IsInitialised());
    Agree();
    EXPECT_TRUE(taptap::TapSdk::IsInitialised());
}

TEST_F(MTapSDKTest, ANoticeAcceptedEarlierStartsTheSdkInInitialize) {
    // Has to be stored before Boot, because Initialize reads it. Agree is deliberately not called.
    engine::Prefs::SetString(GameConst::CheckPrivacyPopup, GameConst::PrivacyPopupPass);
    Boot();
    EXPECT_TRUE(taptap::TapSdk::IsInitialised());
}

// The check straight after StartLogin shows that the answer is not delivered inside the call, so a
// caller still has time to react after starting a login.
TEST_F(MTapSDKTest, ALoginWritesTheAccountInOrderAndRaisesLoginSuccessLater) {
    Boot();
    Agree();
    tap->StartLogin();
    EXPECT_TRUE(events.empty()) << "the answer comes from a later frame";
    h.RunFor(0.3f);
    EXPECT_EQ(events, std::vector<std::string>{GameConst::LoginSuccess});
    EXPECT_EQ(engine::Prefs::GetString(GameConst::UserName), "小明");
    EXPECT_EQ(engine::Prefs::GetString(GameConst::UserId), "open-7");
    EXPECT_TRUE(tap->CheckLoginStatus());
}

// A login that ends without an account raises no event at all, while cancelling and failing each
// raise their own. None of them may leave a user id behind.
TEST_F(MTapSDKTest, UnsuccessfulLoginsWriteNothing) {
    const struct {
        taptap::ScriptedLogin script;
        std::vector<std::string> events;
    } cases[] = {{taptap::ScriptedLogin::NoAccount, {}},
                 {taptap::ScriptedLogin::Cancel, {GameConst::LoginCanceled}},
                 {taptap::ScriptedLogin::Fail, {GameConst::LoginFail}}};
    Boot();
    Agree();
    for (const auto& c : cases) {
        events.clear();
        // Swaps only the scripted answer; the wrapper and its listeners stay. Since the cases
        // share one run, a key written by an earlier case would show up in the later ones.
        taptap::TapSdk::Configure(ScriptedAccount(c.script));
        LoginNow();
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(engine::Prefs::HasKey(GameConst::UserId));
        EXPECT_FALSE(tap->CheckLoginStatus());
    }
}

TEST_F(MTapSDKTest, LogoutLeavesASpaceAsUserIdWhichAGiftRequestStillSends) {
    Boot();
    Agree();
    LoginNow();
    tap->StartLogout();
    EXPECT_EQ(engine::Prefs::GetString(GameConst::UserId), " ");
    EXPECT_EQ(engine::Prefs::GetString(GameConst::UserName), " ");
    EXPECT_EQ(engine::Prefs::GetString(GameConst::CheckAntiAddiction),
              GameConst::AntiAddictionFail);
    EXPECT_EQ(engine::Prefs::GetString(GameConst::LoginStatus), "");
    EXPECT_FALSE(tap->CheckLoginStatus());
}

TEST_F(MTapSDKTest, ComplianceOutcomesAreStoredAndOnlyAFailureIsRaised) {
    taptap::StandInSettings settings = ScriptedAccount(taptap::ScriptedLogin::Account);
    settings.complianceCode = 1000;
    Boot(settings);
    Agree();
    LoginNow();
    events.clear();
    tap->StarCompliance();
    h.RunFor(0.5f);
    EXPECT_EQ(engine::Prefs::GetString(GameConst::CheckAntiAddiction),
              GameConst::AntiAddictionFail);
    EXPECT_EQ(events, std::vector<std::string>{GameConst::AntiAddictionFail});
    events.clear();
    tap->ComplianceCallback(500, "");
    EXPECT_EQ(engine::Prefs::GetString(GameConst::CheckAntiAddiction),
              GameConst::AntiAddictionPass);
    EXPECT_TRUE(events.empty());
}

// LoginNow is left out on purpose. The error is logged and no result is stored, so an absent
// account is not recorded as a failed check.
TEST_F(MTapSDKTest, ComplianceWithoutACurrentAccountOnlyLogs) {
    Boot();
    Agree();
    tap->StarCompliance();
    h.RunFor(0.3f);
    EXPECT_TRUE(h.log().Contains("获取用户信息出现异常：no account is logged in"));
    EXPECT_FALSE(engine::Prefs::HasKey(GameConst::CheckAntiAddiction));
}

TEST_F(MTapSDKTest, TheReviewPageOpensOverTheGameAndCloses) {
    Boot();
    Agree();
    tap->StartReview();
    ASSERT_NE(taptap::TapSdk::Review(), nullptr);
    ASSERT_TRUE(h.Tap(std::string(taptap::TapSdk::kRootName) + "/" + taptap::ReviewOverlay::kName +
                      "/" + taptap::ReviewOverlay::kPage + "/" + taptap::ReviewOverlay::kCloseBtn));
    EXPECT_EQ(taptap::TapSdk::Review(), nullptr);
}

// SHA-1 gives 20 bytes, hence 40 hex digits. The time is part of the hashed text, so the same
// second repeats the signature and the next second changes it.
TEST_F(MTapSDKTest, TheSignatureIsFortyLowerCaseHexDigitsAndFixedForASecond) {
    const std::string sign = MTapSDK::GetSign(1700000000, "ABCDEF", "client");
    ASSERT_EQ(sign.size(), 40u);
    for (char c : sign) EXPECT_TRUE(std::isdigit(c) || (c >= 'a' && c <= 'f')) << sign;
    EXPECT_EQ(sign, MTapSDK::GetSign(1700000000, "ABCDEF", "client"));
    EXPECT_NE(sign, MTapSDK::GetSign(1700000001, "ABCDEF", "client"));
    // SHA-1 of "-5": a negative time keeps its sign in the text.
    EXPECT_EQ(MTapSDK::GetSign(-5, "", ""), "740f5849a5ca4bbed4d445ec762b06967025d7a2");
}

/// The gift requests against a real HTTPS server on this machine.
struct GiftTest : MTapSDKTest {
    std::filesystem::path dir = h.dataDir() / "tls";
    local_https::Certificate trusted =
        (std::filesystem::create_directories(dir), local_https::MakeCertificate(dir, "trusted"));
    std::unique_ptr<local_https::Server> server;

    void Serve(const local_https::Certificate& certificate) {
        server = std::make_unique<local_https::Server>(certificate, MTapSDK::kGiftPath);
        ASSERT_GT(server->port(), 0);
        tap->giftServiceHost = "127.0.0.1:" + std::to_string(server->port());
    }
    void SetUp() override {
        Boot();
        tap->caBundlePath = trusted.cert.string();
        engine::Prefs::SetString(GameConst::UserId, "open-7");
    }
    /// Frames until the request has been answered (each frame lets the worker run a bit).
    bool Answered(size_t count = 1) {
        return h.RunUntil(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
                return successes.size() + failures.size() >= count;
            },
            60.0f);
    }
};

TEST_F(GiftTest, ASuccessBodyIsReadFieldByField) {
    Serve(trusted);
    server->Answer(
        200,
        R"({"activity_id":"act-1","content":"金币x100","content_obj":[{"name":"金币","number":100}],)"
        R"("nonce_str":"ABCDEF","sign":"s","timestamp":1700000000123,"success":true,)"
        R"("error":0,"c_sign":"cs","custom":{"seasons":["春","夏"]}})");
    tap->RedeemGiftCode("GIFT-1");
    ASSERT_TRUE(Answered());
    ASSERT_EQ(successes.size(), 1u);
    const TapGiftJsonData& d = successes[0];
    EXPECT_EQ(d.activity_id, "act-1");
    EXPECT_EQ(d.content, "金币x100");
    ASSERT_EQ(d.content_obj.size(), 1u);
    EXPECT_EQ(d.content_obj[0].name, "金币");
    EXPECT_EQ(d.content_obj[0].number, 100);
    EXPECT_EQ(d.nonce_str, "ABCDEF");
    EXPECT_EQ(d.sign, "s");
    EXPECT_EQ(d.timestamp, 1700000000123);
    EXPECT_TRUE(d.success);
    EXPECT_EQ(d.error, 0);
    EXPECT_EQ(d.c_sign, "cs");
    EXPECT_EQ(d.custom.seasons, (std::vector<std::string>{"春", "夏"}));
    ASSERT_EQ(server->received().size(), 1u);
    EXPECT_EQ(server->received()[0].contentType, "application/json");
}

TEST_F(GiftTest, AClientErrorRaisesGiftFailWithTheHint) {
    Serve(trusted);
    server->Answer(
        400,
        R"({"error":4001,"message":"bad code","info":{"dev_message":"x","hint":"兑换码无效"}})");
    tap->RedeemGiftCode("WRONG");
    ASSERT_TRUE(Answered());
    ASSERT_EQ(failures.size(), 1u);
    ASSERT_TRUE(failures[0].has_value());
    EXPECT_EQ(failures[0]->error, 4001);
    EXPECT_EQ(failures[0]->GetErrorMessage(), "兑换码无效");
    EXPECT_TRUE(successes.empty());
}

// The server is started only to obtain a port that was just in use, then stopped. With no reply
// there is nothing to parse, so the failure arrives as an empty optional.
TEST_F(GiftTest, ARefusedConnectionIsAFailureWithNoRecord) {
    Serve(trusted);
    const std::string host = tap->giftServiceHost;
    server.reset();  // nothing listens on that port any more
    tap->giftServiceHost = host;
    tap->RedeemGiftCode("GIFT-1");
    ASSERT_TRUE(Answered());
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_FALSE(failures[0].has_value());
}

// The server's certificate is not in the client's bundle, so the TLS handshake fails before any
// HTTP is sent. The prepared 200 answer would turn into a success if the client went ahead anyway.
TEST_F(GiftTest, AnUntrustedCertificateSendsNothing) {
    Serve(local_https::MakeCertificate(dir, "stranger"));
    server->Answer(200, R"({"success":true})");
    tap->RedeemGiftCode("GIFT-1");
    ASSERT_TRUE(Answered());
    EXPECT_EQ(failures.size(), 1u);
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(server->received().empty()) << "the code never left the client";
}

// The code A"B contains a quote, which has to appear in the body as A\"B. Two equal requests are
// sent so their signatures can be compared.
TEST_F(GiftTest, TheBodyHasSixMembersInOrderWithTheCodeEscaped) {
    Serve(trusted);
    server->Answer(200, "{}");
    tap->RedeemGiftCode(R"(A"B)");
    tap->RedeemGiftCode(R"(A"B)");
    ASSERT_TRUE(Answered(2));
    const std::vector<local_https::Received> got = server->received();
    ASSERT_EQ(got.size(), 2u);
    EXPECT_NE(got[0].body.find(R"("gift_code":"A\"B")"), std::string::npos) << got[0].body;
    // None of the values used here contains a space, so finding one would mean the JSON is not
    // compact.
    EXPECT_EQ(got[0].body.find(' '), std::string::npos);
    // ordered_json keeps members as they were sent; the plain json type sorts its keys and would
    // hide a wrong order.
    const auto j = nlohmann::ordered_json::parse(got[0].body);
    std::vector<std::string> keys;
    for (const auto& [key, value] : j.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"client_id", "gift_code", "character_id", "nonce_str",
                                              "timestamp", "sign"}));
    EXPECT_EQ(j["gift_code"], R"(A"B)");
    EXPECT_EQ(j["character_id"], "open-7");
    EXPECT_TRUE(j["timestamp"].is_number_integer());
    const std::string sign = j["sign"];
    // Recomputed from the timestamp that actually arrived, with the nonce and client id set in
    // Boot, so the test does not depend on when it runs.
    EXPECT_EQ(sign, MTapSDK::GetSign(j["timestamp"].get<int32_t>(), "ABCDEF", "test-client"));
    const auto k = nlohmann::ordered_json::parse(got[1].body);
    // The two requests can fall on either side of a second boundary, and then their signatures
    // rightly differ.
    if (k["timestamp"] == j["timestamp"]) {
        EXPECT_EQ(k["sign"], j["sign"]) << "same second, same sign";
    }
    EXPECT_EQ(got[0].path, MTapSDK::kGiftPath);
    EXPECT_EQ(got[0].body.find("test-token"), std::string::npos) << "the client token stays home";
}

TEST_F(GiftTest, NoUserIdOrNoHostSendsNothing) {
    Serve(trusted);
    engine::Prefs::DeleteKey(GameConst::UserId);
    tap->RedeemGiftCode("GIFT-1");
    // Put back so that from here on only the host can be the reason for not sending.
    engine::Prefs::SetString(GameConst::UserId, "open-7");
    // Only a plain host[:port] is used: nothing may smuggle a user or a path into the URL.
    const std::string port = std::to_string(server->port());
    // An empty host, one with a path and query, one with a user name and one with a fragment.
    // Apart from the empty one, each contains the real address and port, so a client that did send
    // would reach this server and be recorded.
    for (const std::string& host : {std::string(), "127.0.0.1:" + port + "/other?",
                                    "user@127.0.0.1:" + port, "127.0.0.1:" + port + "#"}) {
        tap->giftServiceHost = host;
        tap->RedeemGiftCode("GIFT-1");
    }
    // A request would have been answered by now: wait in real time, the worker's clock.
    for (int i = 0; i < 100; ++i) {
        h.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(server->received().empty());
    EXPECT_TRUE(successes.empty() && failures.empty());
    // Several requests were turned down, but the message must not repeat with each press.
    EXPECT_EQ(h.log().Count("VeskFramework: no gift-code service is set; no request sent"), 1)
        << "logged once";
}

}  // namespace
