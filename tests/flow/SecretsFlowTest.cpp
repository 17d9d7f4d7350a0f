// The deployment secrets (the ad network's application key, the publisher's client token)
// are given to their SDKs and nowhere else: a first start played with recognisable values
// and debug logging on leaves them in no log line and in no file but the settings file.

#include "content/Content.h"
#include "content/boot/SdkSettings.h"
#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/10_SDK/Core/IGiftSDK.h"
#include "Frame/02_Manager/10_SDK/Core/SDKManager.h"
#include "engine/io/Files.h"
#include "engine/testing/Harness.h"
#include "sdk/taptap/TapSdk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace panels = content::panels;
using VeskStudio::Frame::_02_Manager::IGiftSDK;
using VeskStudio::Frame::_02_Manager::SDKManager;

// Plants two distinctive marker values in the settings file, plays consent, login and a gift-code
// request, quits, and then searches the log records and the files in the data directory for them.
// The order matters: the settings must exist before the boot scene loads, and the engine must have
// quit before the files are read. The markers are unusual enough that a substring match can only
// come from the settings.
constexpr const char* kAppKey = "SECRET-APPKEY-7f3a9c";
constexpr const char* kClientToken = "SECRET-TOKEN-b81e44";

// Reads the bytes unchanged, so binary files can be searched too. A file that cannot be opened
// yields an empty string.
std::string Contents(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Secrets, AFirstStartLogsAndWritesNoSecretAnywhereButItsSettingsFile) {
    engine::testing::Harness h({.consoleLevel = engine::LogLevel::Error});
    const std::string settings =
        std::string(R"({"taku":{"isDebug":true,"appKey":")") + kAppKey +
        R"("},"taptap":{"IsDebug":true,"ClientId":"client-1","ClientSecretToken":")" +
        kClientToken + R"(","nonceStr":"QWERTY"}})";
    ASSERT_TRUE(
        engine::WriteFileAtomically(h.dataDir() / content::SdkSettings::kFileName, settings).ok);
    content::RegisterScenes(h.engine().scenes());
    ASSERT_TRUE(h.LoadScene(content::kBootScene));
    h.RunFor(0.5f);
    ASSERT_TRUE(h.Tap(panels::kPrivacyAgreeBtn));
    ASSERT_TRUE(h.Tap(panels::kLoginPanelBtn));
    ASSERT_TRUE(h.RunUntil([] { return taptap::TapSdk::Prompt() != nullptr; }, 1.0f));
    ASSERT_TRUE(h.Tap(panels::kAccountPromptLoginBtn));
    ASSERT_TRUE(h.RunUntil([&] { return h.Find(panels::kLoginPanel) == nullptr; }, 2.0f));
    SDKManager::Instance->GetSDK<IGiftSDK>()->RedeemGiftCode("CODE");  // no host: nothing sent
    h.RunFor(1.0f);
    h.engine().RequestQuit();
    h.RunFrames(2);

    ASSERT_FALSE(h.log().Records().empty());
    for (const engine::LogRecord& record : h.log().Records()) {
        EXPECT_EQ(record.message.find(kAppKey), std::string::npos) << record.message;
        EXPECT_EQ(record.message.find(kClientToken), std::string::npos) << record.message;
    }
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(h.dataDir())) {
        if (!entry.is_regular_file() || entry.path().filename() == content::SdkSettings::kFileName)
            continue;
        ++files;
        const std::string bytes = Contents(entry.path());
        EXPECT_EQ(bytes.find(kAppKey), std::string::npos) << entry.path();
        EXPECT_EQ(bytes.find(kClientToken), std::string::npos) << entry.path();
    }
    EXPECT_GE(files, 3) << "the record, the settings record and the preferences were written";
}

}  // namespace
