// The game states who it is to the engine: its name where the engine shows or stores one,
// its version, its portrait screen and its multisampling default.

#include "content/GameSettings.h"
#include "engine/core/AppIdentity.h"
#include "engine/core/Version.h"
#include "engine/input/InputRecording.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/render/Multisampling.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

TEST(GameSettings, TheGamesHarnessRunsTheGamesScreenNameAndVersion) {
    engine::testing::Harness h;
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 1920);
    EXPECT_EQ(engine::AppIdentity::Current().name, "beadmerge");
    EXPECT_EQ(engine::Application::version(), content::GameSettings().app.version);
    EXPECT_TRUE(engine::Version::Parse(engine::Application::version()));
    EXPECT_EQ(h.dataDir().filename().string().rfind("beadmerge-test-", 0), 0u) << h.dataDir();
}

TEST(GameSettings, AnInputRecordingKeepsItsHeader) {
    engine::InputRecording recording;
    recording.Add(12, {engine::FingerAction::Press, 0, {540.0f, 960.0f}});
    EXPECT_EQ(recording.ToText(), "# beadmerge input v1\n12 press 0 540 960\n");
}

TEST(GameSettings, PhonesDrawWithoutMultisamplingOtherPlatformsWithFourSamples) {
    engine::testing::Harness h;  // a fresh prefs store: nothing stored yet
    const int expected = engine::Application::isMobilePlatform() ? 0 : 4;
    EXPECT_EQ(content::GameSettings().multisampling, expected);
    EXPECT_EQ(engine::Multisampling::Setting(), expected);
}

TEST(GameSettings, TheDataFolderAndEnvironmentCarryTheGamesName) {
    const engine::EngineSettings game = content::GameSettings();
    EXPECT_EQ(engine::Application::DefaultDataPath(game.app.name).filename(), "beadmerge");
    EXPECT_EQ(game.app.environmentPrefix, "BEADMERGE_");
}

}  // namespace
