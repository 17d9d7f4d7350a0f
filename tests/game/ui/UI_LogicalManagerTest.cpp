// The panel registry opens the main panel when the main scene has loaded, once.

#include "Frame/01_Base/GameConst.h"
#include "Frame/02_Manager/02_Event/EventManager.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

using namespace VeskStudio::Frame::_02_Manager;
using VeskStudio::Frame::_01_Base::GameConst;

// The managers and the canvas are put together by hand, with just the one layer the main panel
// goes to. The loading panel's template stays unset on purpose, for the check at the end.
TEST(UI_LogicalManager, TheMainPanelOpensOnceWhenTheSceneHasLoaded) {
    engine::testing::Harness h;
    engine::GameObject* root = engine::GameObject::Create("GameRoot");
    auto* bus = root->AddComponent<EventManager>();
    auto* ui = root->AddComponent<UIManager>();
    auto* registry = root->AddComponent<UI_LogicalManager>();
    auto* canvas = engine::ui::RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<engine::ui::Canvas>();
    auto* layer02 = engine::ui::RectTransform::Create("layer02", canvas);
    ui->_canvas = canvas->gameObject();
    ui->layer02 = layer02->gameObject();
    // The build functions do nothing: the name alone is enough to find the opened panel by its
    // path.
    engine::Prefab main{"UI_MainPanel", [](engine::GameObject&) {}};
    engine::Prefab inGame{"UI_InGamePanel", [](engine::GameObject&) {}};
    registry->UI_MainPanel = &main;
    registry->UI_InGamePanel = &inGame;
    bus->Init();
    ui->Init();
    // The templates are set and both managers initialised before this frame, and the event goes
    // out only after it.
    h.RunFrames(1);

    bus->EventTrigger<>(GameConst::OnGameSceneLoaded);
    bus->EventTrigger<>(GameConst::OnGameSceneLoaded);
    EXPECT_NE(h.Find("Canvas/layer02/UI_MainPanel"), nullptr);
    // The second event must not add another copy, so the layer still has one child.
    EXPECT_EQ(layer02->childCount(), 1);
    EXPECT_EQ(registry->GetLoadingPanel(), nullptr);
    EXPECT_EQ(registry->GetInGamePanel(), &inGame) << "an unset template leaves the others alone";
}
