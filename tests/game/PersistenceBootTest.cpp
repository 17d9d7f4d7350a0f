// The real boot with persistence in it: a first start leaves the player's files, timers
// go to their file when the game quits.

#include "content/Content.h"
#include "content/boot/BootScene.h"

#include "Frame/02_Manager/11_Timer/TimerManager.h"
#include "Frame/03_System/01_Save/SaveManager.h"
#include "Scripts/Managers/GameDataManager.h"
#include "engine/io/Files.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using VeskStudio::Frame::_02_Manager::TimerManager;
using VeskStudio::Frame::_03_System::_01_Save::SaveManager;

TEST(PersistenceBoot, AFirstStartLeavesThePlayersFilesAndQuittingSavesTheTimers) {
    engine::testing::Harness h;
    // The save manager is reached through static calls and not through the harness, so it is reset
    // here and again at the end to keep this test apart from others in the same process.
    SaveManager::Reset();
    content::RegisterScenes(h.engine().scenes());
    ASSERT_TRUE(h.LoadScene(content::kBootScene));
    ASSERT_FALSE(content::BootFailed());
    ASSERT_TRUE(GameDataManager::Instance);
    ASSERT_NE(GameDataManager::Instance->PlayerData(), nullptr);
    // 1000 is the balance PlayerData::Init gives, so seeing it here means the boot made a new
    // record.
    EXPECT_EQ(GameDataManager::Instance->GetBallCoinNum(), 1000);
    for (const char* file :
         {"saveData/SlotManagerData", "saveData/0/PlayerData", "settingData/playerSetting"})
        EXPECT_TRUE(std::filesystem::exists(h.dataDir() / file)) << file;

    h.RunFor(0.5f);
    ASSERT_TRUE(TimerManager::Instance);
    TimerManager::Instance->SetTimer("workshop", 300.0f);
    h.engine().RequestQuit();
    // No frame runs between the quit request and this read, so the timers have to reach the file
    // within RequestQuit itself.
    const auto text = engine::ReadFileText(h.dataDir() / "timers.json");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find(R"("timerId":"workshop")"), std::string::npos);
    SaveManager::Reset();
}

}  // namespace
