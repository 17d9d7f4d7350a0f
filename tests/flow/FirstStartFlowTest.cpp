// A fresh install played as a player: the privacy notice over the login panel, agreeing,
// logging in on the publisher's account prompt, a booster paid by a video, the settings
// panel showing the account; refusing the notice; the music at start and its switches.

#include "content/Content.h"
#include "content/boot/SdkSettings.h"
#include "content/panels/PanelPaths.h"

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/08_Audio/AudioManager.h"
#include "Frame/GameRoot/GameRoot.h"
#include "Scripts/BoosterIds.h"
#include "Scripts/GameVibration.h"
#include "Scripts/ProjectConst.h"
#include "Scripts/UI/UI_FirstStartGuide.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/Prefs.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "sdk/taku/AdNetwork.h"
#include "sdk/taptap/TapSdk.h"
#include "tests/FirstStart.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

namespace panels = content::panels;
using VeskStudio::Frame::_01_Base::GameConst;
using VeskStudio::Frame::_02_Manager::AudioManager;
using VeskStudio::Frame::_02_Manager::EventManager;

const std::string kSettingBtn = panels::Path(panels::kMainPanel, panels::main::kSettingBtn);
const std::string kStrip = panels::Path(panels::kInGamePanel, panels::in_game::kBottomArea);

/// Opens the settings from the main panel; the panel fills itself on its first frame.
void OpenSettings(engine::testing::Harness& h) {
    ASSERT_TRUE(h.Tap(kSettingBtn));
    h.RunFrames(2);
    ASSERT_TRUE(h.IsVisible(content::panels::kSettingPanel));
}

// Needs a living harness, and any key a test wants stored must be written before the call, because
// the panels that open are chosen while the half second below runs.
void Boot(engine::testing::Harness& h) {
    UI_FirstStartGuide::MarkAllFinished();  // the tutorial has its own tests
    content::RegisterScenes(h.engine().scenes());
    ASSERT_TRUE(h.LoadScene(content::kBootScene));
    h.RunFor(0.5f);
}

/// RMS level in dB of what the mixer makes of the music source for half a second.
double MusicLevelDb(const engine::AudioSource& source) {
    const engine::AudioClip& clip = *source.clip();
    engine::MixSnapshot snapshot;
    engine::MixVoice& v = snapshot.voices[0];
    v.samples = clip.data().data();
    // The voice is filled in by hand from the clip and rendered by a mixer of its own, so the
    // level does not depend on a sound device. It needs a clip, which the caller checks first.
    v.frames = clip.sampleCount();
    v.channels = clip.channels();
    v.token = 1;
    v.step = 1.0;
    // Takes the source's present volume, so music that is switched off measures as silence however
    // loud its clip is.
    v.gainLeft = v.gainRight = source.volume;
    v.loop = true;
    snapshot.sequence = 1;
    // Rate times two channels times half a second: a clip at 48000 Hz gives 48000 floats, which
    // are 24000 stereo frames. Render is therefore given half the size of the buffer.
    std::vector<float> out(static_cast<size_t>(clip.sampleRate()) * 2 / 2, 0.0f);
    engine::Mixer mixer;
    mixer.Render(snapshot, out.data(), static_cast<int>(out.size() / 2));
    // Starts a little above zero because the logarithm of zero has no finite value. With 48000
    // silent samples the result is about -167 dB, far below any limit a test sets.
    double sum = 1e-12;
    for (float s : out) sum += static_cast<double>(s) * s;
    // Ten times the logarithm of the mean square equals twenty times that of the RMS value, so no
    // square root is needed.
    return 10.0 * std::log10(sum / static_cast<double>(out.size()));
}

TEST(FirstStartFlow, AFreshInstallAgreesLogsInWatchesAVideoAndSeesItsAccount) {
    engine::testing::Harness h;
    content::WriteInstantAdSettings(h.dataDir());  // the video pays at once
    Boot(h);
    ASSERT_TRUE(h.IsVisible(panels::kPrivacyPanel));
    ASSERT_TRUE(h.IsVisible(panels::kLoginPanel)) << "both open at once, each on its layer";
    EXPECT_FALSE(taku::AdNetwork::IsInitialised());
    EXPECT_FALSE(taptap::TapSdk::IsInitialised());

    ASSERT_TRUE(h.Tap(panels::kPrivacyAgreeBtn));
    EXPECT_EQ(engine::Prefs::GetString(GameConst::CheckPrivacyPopup), GameConst::PrivacyPopupPass);
    EXPECT_TRUE(taku::AdNetwork::IsInitialised());
    EXPECT_TRUE(taptap::TapSdk::IsInitialised());
    EXPECT_EQ(h.Find(panels::kPrivacyPanel), nullptr);
    ASSERT_TRUE(h.IsVisible(panels::kLoginPanel)) << "agreeing leaves the login panel";

    ASSERT_TRUE(h.Tap(panels::kLoginPanelBtn));
    ASSERT_TRUE(h.RunUntil([] { return taptap::TapSdk::Prompt() != nullptr; }, 1.0f));
    EXPECT_TRUE(h.IsVisible(panels::kAccountPromptLoginBtn));
    ASSERT_TRUE(h.Tap(panels::kAccountPromptLoginBtn));
    ASSERT_TRUE(h.RunUntil([&] { return h.Find(panels::kLoginPanel) == nullptr; }, 2.0f));
    EXPECT_EQ(engine::Prefs::GetString(GameConst::UserId), "local-open-id");
    EXPECT_EQ(engine::Prefs::GetString(GameConst::LoginStatus), GameConst::LoginSuccess);

    OpenSettings(h);
    EXPECT_EQ(h.TextOf(panels::settings_card::kUserId), "local-open-id");
    ASSERT_TRUE(h.Tap(panels::settings_card::kCloseBtn));
    EXPECT_EQ(h.Find(panels::kSettingPanel), nullptr);

    int performed = 0;
    EventManager::Instance->AddListener(ProjectConst::OnAcc003BtnClicked,
                                        engine::Delegate<void(engine::ui::Button*, bool)>(
                                            [&](engine::ui::Button*, bool) { ++performed; }));
    ASSERT_TRUE(h.Tap(panels::kMainPanel + "/" + panels::main::kStartGameBtn));
    ASSERT_TRUE(h.RunUntil([&] { return h.Find(panels::kInGamePanel) != nullptr; }, 3.0f));
    h.RunFor(0.5f);
    ASSERT_TRUE(h.IsVisible(
        panels::Path(kStrip, BoosterIds::Rows()[2].buttonName, panels::in_game::kAdBadge)))
        << "a fresh record has no booster";
    ASSERT_TRUE(h.Tap(panels::Path(kStrip, BoosterIds::Rows()[2].buttonName)));
    ASSERT_TRUE(h.RunUntil([&] { return performed == 1; }, 4.0f)) << "the video played and paid";
}

TEST(FirstStartFlow, TheSettingsPanelShowsNoIdWithoutOneAndTheVersionLine) {
    engine::testing::Harness h;
    engine::Prefs::SetString(GameConst::CheckPrivacyPopup, GameConst::PrivacyPopupPass);
    engine::Prefs::SetString(GameConst::LoginStatus, GameConst::LoginSuccess);
    Boot(h);
    OpenSettings(h);
    EXPECT_EQ(h.TextOf(panels::settings_card::kUserId), "");
    const std::string version = h.TextOf(panels::settings_card::kVersion);
    EXPECT_EQ(version.rfind("版本号：", 0), 0u);
    EXPECT_GT(version.size(), std::string("版本号：").size()) << "the version follows at once";
    EXPECT_NE(version[std::string("版本号：").size()], ' ');
}

TEST(FirstStartFlow, CancellingTheAccountPromptLeavesTheLoginPanelForAnotherTry) {
    engine::testing::Harness h;
    Boot(h);
    ASSERT_TRUE(h.Tap(panels::kPrivacyAgreeBtn));
    ASSERT_TRUE(h.Tap(panels::kLoginPanelBtn));
    ASSERT_TRUE(h.RunUntil([] { return taptap::TapSdk::Prompt() != nullptr; }, 1.0f));
    ASSERT_TRUE(h.Tap(panels::kAccountPromptCancelBtn));
    h.RunFor(1.0f);
    EXPECT_TRUE(h.IsVisible(panels::kLoginPanel));
    EXPECT_EQ(engine::Prefs::GetString(GameConst::LoginStatus), "");
    // The cancelled attempt must leave nothing behind that blocks a new one, so a second tap has
    // to bring up the prompt again.
    ASSERT_TRUE(h.Tap(panels::kLoginPanelBtn));
    EXPECT_TRUE(h.RunUntil([] { return taptap::TapSdk::Prompt() != nullptr; }, 1.0f));
}

TEST(FirstStartFlow, RefusingTheNoticeQuitsAndTheNextStartAsksAgain) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("refuse-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        engine::testing::Harness h({.dataDir = dir});
        Boot(h);
        ASSERT_TRUE(h.Tap(panels::kPrivacyRefuseBtn));
        // The refusal is stored as a value of its own, different from the one for agreeing, so the
        // second start below still asks although the key is no longer empty.
        EXPECT_EQ(engine::Prefs::GetString(GameConst::CheckPrivacyPopup),
                  GameConst::PrivacyPopupReject);
        // Quitting is only requested here; the engine ends with the harness at the close of the
        // block, before the next start opens the same directory.
        EXPECT_TRUE(h.engine().quitRequested());
        EXPECT_FALSE(taku::AdNetwork::IsInitialised());
    }
    {
        engine::testing::Harness h({.dataDir = dir});
        Boot(h);
        EXPECT_TRUE(h.IsVisible(panels::kPrivacyPanel));
    }
    std::filesystem::remove_all(dir);
}

TEST(FirstStartFlow, TheChannelAndTheStoredKeysDecideWhichPanelsOpen) {
    using VeskStudio::Frame::GameRoot;
    using VeskStudio::Frame::PubChannel;
    const struct {
        PubChannel channel;
        const char* privacy;
        const char* login;
        bool privacyOpens, loginOpens;
    } cases[] = {{PubChannel::DouYin, "", "", false, false},
                 {PubChannel::Wx, "", "", false, false},
                 {PubChannel::TapTap, "PrivacyPopupPass", "", false, true},
                 {PubChannel::TapTap, "PrivacyPopupReject", "LoginSuccess", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.channel));
        engine::testing::Harness h;
        if (*c.privacy) engine::Prefs::SetString(GameConst::CheckPrivacyPopup, c.privacy);
        if (*c.login) engine::Prefs::SetString(GameConst::LoginStatus, c.login);
        UI_FirstStartGuide::MarkAllFinished();  // the tutorial has its own tests
        content::RegisterScenes(h.engine().scenes());
        ASSERT_TRUE(h.LoadScene(content::kBootScene));
        GameRoot::Instance->pubChannel = c.channel;  // before the main scene has loaded
        h.RunFor(0.5f);
        EXPECT_EQ(h.Find(panels::kPrivacyPanel) != nullptr, c.privacyOpens);
        EXPECT_EQ(h.Find(panels::kLoginPanel) != nullptr, c.loginOpens);
        EXPECT_TRUE(AudioManager::Instance->BgmAudioSource()->isPlaying())
            << "music on every channel";
    }
}

TEST(FirstStartFlow, AReturningPlayerMeetsNoFirstStartPanel) {
    engine::testing::Harness h;
    first_start::PassFirstStartPanels();
    Boot(h);
    EXPECT_EQ(h.Find(panels::kPrivacyPanel), nullptr);
    EXPECT_EQ(h.Find(panels::kLoginPanel), nullptr);
    EXPECT_TRUE(h.IsVisible(panels::kMainPanel));
}

TEST(FirstStartFlow, MusicPlaysAtStartAndItsSwitchHoldsAcrossARestart) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("music-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    {
        engine::testing::Harness h({.dataDir = dir});
        first_start::PassFirstStartPanels();
        Boot(h);
        const engine::AudioSource* music = AudioManager::Instance->BgmAudioSource();
        ASSERT_NE(music, nullptr);
        ASSERT_TRUE(music->isPlaying() && music->loop && music->clip());
        EXPECT_GT(MusicLevelDb(*music), -40.0) << "the menu is not silent";
        OpenSettings(h);
        ASSERT_TRUE(h.Tap(panels::settings_card::kBgmBtn));
        EXPECT_FLOAT_EQ(music->volume, 0.0f);
    }
    {
        engine::testing::Harness h({.dataDir = dir});
        Boot(h);
        const engine::AudioSource* music = AudioManager::Instance->BgmAudioSource();
        ASSERT_TRUE(music->isPlaying());
        EXPECT_FLOAT_EQ(music->volume, 0.0f) << "switched off: the loop starts at volume 0";
    }
    std::filesystem::remove_all(dir);
}

TEST(FirstStartFlow, SwitchingSoundOffSilencesItsOwnClickAtOnce) {
    engine::testing::Harness h;
    first_start::PassFirstStartPanels();
    Boot(h);
    OpenSettings(h);
    ASSERT_TRUE(h.Tap(panels::settings_card::kSfxBtn));
    int playing = 0;
    for (const auto& source : AudioManager::Instance->sound2DAudiosourceList) {
        if (!source || !source->isPlaying()) continue;
        ++playing;
        EXPECT_FLOAT_EQ(source->volume, 0.0f);
    }
    EXPECT_GE(playing, 1) << "the click started";
    ASSERT_TRUE(h.Tap(panels::settings_card::kSfxBtn));
    bool audible = false;
    for (const auto& source : AudioManager::Instance->sound2DAudiosourceList)
        audible |= source && source->isPlaying() && source->volume == 1.0f;
    EXPECT_TRUE(audible) << "switched on again: the click is heard";
}

TEST(FirstStartFlow, VibrationSwitchedOffSilencesEveryVibrationOfTheGame) {
    engine::testing::Harness h;
    first_start::PassFirstStartPanels();
    Boot(h);
    OpenSettings(h);
    const std::string vibration = panels::settings_card::kVibrationBtn;
    ASSERT_TRUE(h.Tap(vibration));
    h.device().vibrations.clear();
    GameVibration::Vibrate(30);  // as a merge does
    EXPECT_TRUE(h.device().vibrations.empty());
    ASSERT_TRUE(h.Tap(vibration));
    EXPECT_EQ(h.device().vibrations, std::vector<int>{30}) << "switching on shows it works";
    GameVibration::Vibrate(30);
    EXPECT_EQ(h.device().vibrations.size(), 2u);
}

}  // namespace
