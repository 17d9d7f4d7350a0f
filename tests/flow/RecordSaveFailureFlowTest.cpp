// A player whose first save fails (a full disk) still plays: the main panel shows the new
// record, the player is told once, and the first save that works holds everything.

#include "MenuPanelsFixture.h"

#include "Frame/03_System/01_Save/SaveFileReader.h"
#include "Scripts/PlayerDataFormat.h"
#include "Scripts/SceneNames.h"
#include "content/panels/PanelPaths.h"
#include "engine/io/Files.h"

#include <cerrno>
#include <optional>

namespace {

using namespace menu_flow;
using namespace VeskStudio::Frame::_03_System::_01_Save;

struct FullDiskAtFirstStart : MenuPanelsTest {
    std::optional<engine::ScopedFileFaults> diskFull;

    void SetUp() override {
        const std::filesystem::path record = h.dataDir() / "saveData/0/PlayerData";
        diskFull.emplace(engine::FileFaults{.write = [record](const std::filesystem::path& p) {
            return p == record ? ENOSPC : 0;
        }});
        Boot();
    }
    int32_t CoinsOnDisk() {
        std::shared_ptr<PlayerData> record;
        std::string error;
        ReadSaveFile<PlayerData>(h.dataDir() / "saveData/0/PlayerData", record, error);
        return record ? record->ballCoins : -1;
    }
};

TEST_F(FullDiskAtFirstStart, TheMainPanelShowsTheNewRecordAndTheNextSaveHoldsIt) {
    EXPECT_EQ(h.TextOf(kCoins), "1000");
    EXPECT_EQ(h.TextOf(kName), Bracelet("1").Name);
    EXPECT_TRUE(h.IsVisible(kStart));
    EXPECT_FALSE(Active(kFillGroup)) << "no fill button over the start button";
    EXPECT_EQ(h.TextOf(content::panels::kTipsText), "存档失败，请检查存储空间");
    GameDataManager::Instance->AddBallCoinNum(100);
    EXPECT_EQ(h.TextOf(kCoins), "1100");
    EXPECT_EQ(CoinsOnDisk(), -1);

    diskFull.reset();
    GameDataManager::Instance->AddBallCoinNum(134);
    EXPECT_EQ(h.TextOf(kCoins), "1234");
    EXPECT_EQ(CoinsOnDisk(), 1234);
    ASSERT_TRUE(h.Tap(kStart));
    EXPECT_TRUE(
        h.RunUntil([&] { return h.engine().scenes().active().name() == SceneNames::kGame; }, 2.0f))
        << "a game gets going";
}

}  // namespace
