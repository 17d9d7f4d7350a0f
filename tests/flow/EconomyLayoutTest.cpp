// The economy's pop-ups and the shop's header on the screens the game is played on: the
// reference portrait, a taller phone and a wider tablet. Every card stays on the screen.

#include "content/Content.h"
#include "content/panels/PanelPaths.h"

#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Scripts/UI/UI_LogicalManager.h"
#include "engine/platform/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using VeskStudio::Frame::_02_Manager::PanelDisplayLayer;
using VeskStudio::Frame::_02_Manager::UIManager;
namespace panels = content::panels;

struct Screen {
    int w, h;
};

class EconomyLayoutTest : public testing::TestWithParam<Screen> {};

TEST_P(EconomyLayoutTest, EveryCardIsWhollyOnTheScreen) {
    const Screen screen = GetParam();
    engine::testing::Harness h;
    engine::Screen::SetSize(screen.w, screen.h);
    content::RegisterScenes(h.engine().scenes());
    ASSERT_TRUE(h.LoadScene(content::kBootScene));
    h.RunFor(0.5f);
    UI_LogicalManager& registry = *UI_LogicalManager::Instance;
    const struct {
        const engine::Prefab* panel;
        PanelDisplayLayer layer;
        std::vector<std::string> parts;
    } shown[] = {
        {registry.GetShopPanel(),
         PanelDisplayLayer::layer02,
         {panels::Path(panels::kShopPanel, panels::shop::kBackBtn),
          panels::Path(panels::kShopPanel, panels::shop::kCoinBar),
          panels::Path(panels::kShopPanel, panels::shop::kScrollView, panels::shop::kContent,
                       panels::shop::kPacks)}},
        {registry.GetNewUserGiftPanel(),
         PanelDisplayLayer::layer04,
         {panels::Path(panels::Layer(4), panels::kNewUserGiftPanelName,
                       panels::new_user_gift::kCard)}},
        {registry.GetProgressBarRewardPanel(),
         PanelDisplayLayer::layer04,
         {panels::Path(panels::Layer(4), panels::kProgressBarRewardPanelName,
                       panels::progress_bar_reward::kPopUp)}},
        {registry.GetFlipCardPanel(),
         PanelDisplayLayer::layer03,
         {panels::Path(panels::kFlipCardPanel, panels::flip_card::kCard)}},
    };
    for (const auto& s : shown) UIManager::Instance->ShowPanel(s.panel, s.layer, false);
    h.RunFor(0.6f);
    const engine::ui::Rect whole{{0.0f, 0.0f},
                                 {static_cast<float>(screen.w), static_cast<float>(screen.h)}};
    for (const auto& s : shown)
        for (const std::string& part : s.parts) {
            auto* rect = dynamic_cast<engine::ui::RectTransform*>(h.Find(part)->transform());
            const engine::ui::Rect r = rect->ScreenRect();
            EXPECT_TRUE(whole.Contains(r.min) && whole.Contains(r.max))
                << part << " on " << screen.w << " x " << screen.h << ": " << r.min.x << ","
                << r.min.y << " .. " << r.max.x << "," << r.max.y;
        }
    engine::Screen::SetSize(1080, 1920);
}

INSTANTIATE_TEST_SUITE_P(Screens, EconomyLayoutTest,
                         testing::Values(Screen{1080, 1920}, Screen{1080, 2400},
                                         Screen{1200, 1600}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" +
                                    std::to_string(info.param.h);
                         });

}  // namespace
