#pragma once
// The workshop opened from the main panel on the real content, and the moves its flow
// tests share: set a bead's stock, tap a row's add button, tap a placed bead, read the
// desk's record.

#include "MenuPanelsFixture.h"

#include "Frame/02_Manager/11_Timer/TimerManager.h"
#include "Scripts/DiyScData.h"
#include "Scripts/UI/UI_BallForDiy.h"
#include "Scripts/UI/UI_BallLeftItem.h"
#include "Scripts/UI/UI_GFPanel.h"
#include "content/panels/PanelPaths.h"

#include <vector>

namespace panels = content::panels;

namespace workshop_flow {

using menu_flow::MenuPanelsTest;
using VeskStudio::Frame::_02_Manager::EventManager;
using VeskStudio::Frame::_02_Manager::TimerManager;

namespace workshop = content::panels::workshop;
inline const std::string kGF = content::panels::kGFPanel;
inline const std::string kTips = content::panels::kTipsText;
inline const std::string kCountdown = workshop::kCountdown;
inline const std::string kPopup = workshop::kFinishPopup;

struct WorkshopTest : MenuPanelsTest {
    UI_GFPanel* GF() {
        engine::GameObject* go = h.Find(kGF);
        return go ? go->GetComponent<UI_GFPanel>() : nullptr;
    }

    /// Through the main panel's button; the rows take a frame each.
    void OpenWorkshop() {
        ASSERT_TRUE(h.Tap(panels::Path(menu_flow::kMain, panels::main::kGfBtn)));
        ASSERT_NE(GF(), nullptr);
        h.RunFor(0.5f);
    }
    void CloseWorkshop() {
        ASSERT_TRUE(h.Tap(workshop::kBackBtn));
        h.RunFrames(2);
        ASSERT_EQ(GF(), nullptr);
    }

    void SetStock(int32_t id, int32_t count) { Record().GetBallData(id, "")->currentNum = count; }
    int32_t Stock(int32_t id) { return Record().GetBallData(id, "")->currentNum; }

    UI_BallLeftItem* Row(int32_t id) {
        for (const auto& row : GF()->generatedUIBallLeftItems)
            if (row && row->id == id) return row.Get();
        return nullptr;
    }
    glm::vec2 ScreenCentre(engine::Transform* t) {
        return dynamic_cast<engine::ui::RectTransform*>(t)->ScreenRect().center();
    }
    void TapAt(glm::vec2 p) {
        h.input().Tap(p);
        h.RunFrames(3);
    }
    void TapAdd(int32_t id) {
        UI_BallLeftItem* row = Row(id);
        ASSERT_NE(row, nullptr);
        TapAt(ScreenCentre(row->addBtn->transform()));
    }
    /// A placed bead, tapped where the desk camera shows it (the canvas is screen pixels).
    void TapBall(int32_t slot) {
        UI_BallForDiy* ball = GF()->BallInSlot(slot);
        ASSERT_NE(ball, nullptr) << "slot " << slot;
        const glm::vec3 p = ball->transform()->position();
        TapAt({p.x, p.y});
    }

    DiyScData& Desk() { return *GF()->currentDiyScData; }
    std::vector<int32_t> DeskIds() {
        std::vector<int32_t> ids;
        for (const auto& e : Desk().DiyBallObjects) ids.push_back(e->id);
        return ids;
    }
    /// Index = slot for every entry.
    void ExpectIndexIsSlot(const DiyScData& record) {
        for (size_t i = 0; i < record.DiyBallObjects.size(); ++i)
            EXPECT_EQ(record.DiyBallObjects[i]->slotPosition, static_cast<int32_t>(i));
    }
    /// Twelve beads on the desk, bought (coins are added for them).
    void FillDesk() {
        GameDataManager::Instance->AddBallCoinNum(12 * 5000);
        for (int i = 0; i < 12; ++i) {
            EventManager::Instance->EventTrigger<int32_t>(ProjectConst::OnSCDiyBallAdd, i % 4);
        }
        h.RunFor(0.3f);
        ASSERT_EQ(Desk().DiyBallObjects.size(), 12u);
    }
    void StartMaking() {
        FillDesk();
        ASSERT_TRUE(h.Tap(workshop::kMakeBtn));
        h.RunFor(0.3f);
        ASSERT_TRUE(Desk().isMaking);
    }
};

}  // namespace workshop_flow
