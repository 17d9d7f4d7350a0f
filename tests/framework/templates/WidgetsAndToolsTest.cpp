// The UI widgets' rules (damage colours and text, the joystick's reach, the health bar's
// showing time) and the small tools (version compare, array equality, the stopwatch log).
#include "Frame/02_Manager/04_Pool/PoolManager.h"
#include "Frame/02_Manager/07_UI/UIDamageText.h"
#include "Frame/02_Manager/07_UI/UIDamageTextManager.h"
#include "Frame/02_Manager/07_UI/UIHealthBar.h"
#include "Frame/02_Manager/07_UI/UIManager.h"
#include "Frame/02_Manager/07_UI/UIMobileJoystick.h"
#include "Tools/02_SimpleUtils/SimpleStringTool.h"
#include "Tools/03_Extension/VeskExtention.h"
#include "Tools/05_Editor/SimpleCameraRenderTool.h"
#include "Tools/StopWatchUtility/StopWatchUtility.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <glm/geometric.hpp>

using namespace VeskStudio::Frame::_02_Manager;
using namespace VeskStudio::Tools;
namespace ui = engine::ui;

namespace {

// Supplies the world-space layer that the health bar moves to while it shows. Wlayer01 is assigned
// before Init; the fixture never sets Wlayer01Transform, which a test reads later.
struct WidgetsTest : testing::Test {
    engine::testing::Harness h;
    engine::GameObject* root = engine::GameObject::Create("Root");
    UIManager* manager = root->AddComponent<UIManager>();

    void SetUp() override {
        auto* world = ui::RectTransform::Create("WorldCanvas");
        world->gameObject()->AddComponent<ui::Canvas>()->renderMode = ui::RenderMode::World;
        manager->Wlayer01 = ui::RectTransform::Create("Wlayer01", world)->gameObject();
        manager->Init();
    }
};

TEST_F(WidgetsTest, ADamageNumberTakesTheColourOfItsFirstFlagAndItsShortestText) {
    auto* go = ui::RectTransform::Create("Number")->gameObject();
    auto* number = go->AddComponent<UIDamageText>();
    number->text = go->AddComponent<ui::Text>();
    number->fireColor = {1, 0.5f, 0, 1};
    struct Case {
        bool critical, poison, fire;
        glm::vec4 color;
    };
    for (const Case& c : {Case{true, true, false, UIDamageText::kCriticalColor},
                          Case{false, true, true, UIDamageText::kPoisonColor},
                          Case{false, false, true, number->fireColor},
                          Case{false, false, false, glm::vec4(1.0f)}}) {
        number->Animate("7", c.critical, c.poison, c.fire);
        EXPECT_EQ(number->text->color, c.color) << c.critical << c.poison << c.fire;
    }
    EXPECT_EQ(UIDamageTextManager::DamageText(10.0f), "10");
    EXPECT_EQ(UIDamageTextManager::DamageText(12.5f), "12.5");
}

TEST_F(WidgetsTest, TheJoysticksHandleNeverGoesPastHalfTheOutline) {
    auto* canvas = ui::RectTransform::Create("Canvas");
    canvas->gameObject()->AddComponent<ui::Canvas>();
    auto* zone = ui::RectTransform::Create("Zone", canvas);
    zone->Stretch();
    zone->gameObject()->AddComponent<ui::Image>();
    auto* outline = ui::RectTransform::Create("Outline", zone);
    // A 300-unit outline gives the handle a reach of 150, the limit used in the checks below.
    outline->Place({0, 0}, {0, 0}, {300, 300}).SetPivot({0.5f, 0.5f});
    auto* handle = ui::RectTransform::Create("Handle", zone);
    handle->Place({0, 0}, {0, 0}, {100, 100}).SetPivot({0.5f, 0.5f});
    auto* stick = zone->gameObject()->AddComponent<UIMobileJoystick>();
    stick->JoystickOutline = outline;
    stick->JoystickHandler = handle;
    stick->moveFactor = 1080.0f;
    h.RunFrames(1);
    // The outline stays hidden until there is a press.
    EXPECT_FALSE(outline->gameObject()->activeSelf());
    const glm::vec2 press{300.0f, 500.0f};
    h.input().Press(press);
    h.RunFrames(2);
    ASSERT_TRUE(stick->canControl);
    // Offsets from the press: (60, 0) lies within reach, while (700, 1000) and (-300, -500) are
    // about 1220 and 583 long and must be held to 150.
    for (glm::vec2 to : {glm::vec2(360, 500), glm::vec2(1000, 1500), glm::vec2(0, 0)}) {
        h.input().MoveTo(to);
        h.RunFrames(2);
        // The small allowance covers rounding when the vector is cut to length; the handle's
        // screen position below gets half a unit.
        EXPECT_LE(glm::length(stick->GetMove()), 150.0f + 1e-3f);
        EXPECT_LE(glm::distance(handle->ScreenRect().center(), press), 150.0f + 0.5f);
    }
    h.input().Release();
    h.RunFrames(2);
    EXPECT_FALSE(stick->canControl);
    // Releasing must clear the movement too, or a reader of GetMove would keep moving after the
    // finger lifts.
    EXPECT_EQ(stick->GetMove(), glm::vec3(0.0f));
}

TEST_F(WidgetsTest, AHealthBarStaysUpUntilThreeSecondsAfterItsLastChange) {
    auto* owner = engine::GameObject::Create("Enemy");
    auto* bar = ui::RectTransform::Create("Bar", owner->transform());
    // The fill image is never handed to the health bar by the test, yet the bar has to drive it,
    // as the fillAmount check shows.
    auto* fill = ui::RectTransform::Create("Fill", bar)->gameObject()->AddComponent<ui::Image>();
    auto* health = bar->gameObject()->AddComponent<UIHealthBar>();
    health->target = owner;
    h.RunFrames(1);
    health->ChangeFillValue(0.8f, 80.0f);
    EXPECT_TRUE(health->isShowing);
    // Showing moves the bar out of its owner and into the world layer; hiding puts it back under
    // the owner, as checked further down.
    EXPECT_EQ(bar->parent(), manager->Wlayer01Transform.Get());
    h.RunFor(2.0f);
    health->ChangeFillValue(0.2f, 20.0f);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.2f);
    // This is 4.9 seconds after the first change but 2.9 after the second, so the bar is still up
    // only because the second change restarted the three seconds.
    h.RunFor(2.9f);
    EXPECT_TRUE(health->isShowing);
    h.RunFor(0.2f);
    EXPECT_FALSE(health->isShowing);
    EXPECT_EQ(bar->parent(), owner->transform());

    health->target.Reset();  // without a target nothing shows or hides
    health->ChangeFillValue(0.5f, 50.0f);
    EXPECT_FALSE(health->isShowing);
}

TEST(ToolsTest, VersionsCompareAsNumbersPieceByPiece) {
    struct Case {
        // The result is -1 when the first version is lower, 1 when it is higher and 0 when equal.
        // The names fit only the -1 cases: "2.0.1" is the higher one of its pair.
        const char *older, *newer;
        int expected;
    };
    // Pieces are compared as numbers, so 2 is below 10 although "2" sorts after "10" as text. A
    // missing piece counts as zero, making 1.0 equal to 1.0.0.
    for (const Case& c : {Case{"1.2", "1.10", -1}, Case{"2.0.1", "2.0", 1}, Case{"1.0", "1.0.0", 0},
                          Case{"1.0.9", "1.0.10", -1}})
        EXPECT_EQ(_02_SimpleUtils::SimpleStringTool::CompareVersions(c.older, c.newer), c.expected)
            << c.older << " vs " << c.newer;
}

TEST(ToolsTest, ArraysAreEqualElementByElementAndNeverToAnAbsentOne) {
    const std::vector<int> empty, other;
    EXPECT_TRUE(VeskExtention::ArraryEquals(empty, &other));
    // The element type is spelled out because nullptr gives the compiler nothing to deduce it
    // from. The first array is empty here, so an absent array is not treated as an empty one.
    EXPECT_FALSE(VeskExtention::ArraryEquals<int>(empty, nullptr));
    // c is a prefix of a and d differs only in the middle, so neither a length check nor a look at
    // the ends would be enough alone.
    const std::vector<int> a{1, 2, 3}, b{1, 2, 3}, c{1, 2}, d{1, 5, 3};
    EXPECT_TRUE(VeskExtention::ArraryEquals(a, &b));
    EXPECT_FALSE(VeskExtention::ArraryEquals(a, &c));
    EXPECT_FALSE(VeskExtention::ArraryEquals(a, &d));
}

TEST(ToolsTest, AStopwatchOfNoRunsLogsTheFailureThenAZeroSummary) {
    engine::testing::Harness h;
    StopWatchUtility::PrintTime([] {}, 0);
    // A count of zero does not end the call at the failure message: the summary is logged as well,
    // with zero runs and zero seconds.
    EXPECT_TRUE(h.log().Contains("StopWatch:测试失败，执行次数应该是正整数"));
    EXPECT_TRUE(h.log().Contains("执行代码[ 0 ]次所需时间是[ 0 ]秒"));
}

TEST(ToolsTest, TheRenderToolNamesItsThirdPictureAndFramesASpriteWithItsMargin) {
    using _05_Editor::SimpleCameraRenderTool;
    const auto when =
        engine::DateTime::FromCivil({2026, 12, 24, 9, 5, 7, 0}, engine::DateTimeKind::Local);
    EXPECT_EQ(SimpleCameraRenderTool::FileName("Object_", 2, *when),
              "Object_02_20261224-090507.png");

    engine::testing::Harness h;
    auto* target = engine::GameObject::Create("Gem");
    target->transform()->SetPosition({1.0f, 2.0f, 0.0f});
    target->AddComponent<engine::SpriteRenderer>(std::make_shared<engine::Sprite>(
        engine::Texture::Solid(glm::vec4(1.0f)), 0.5f));  // 2 x 2 units
    const SimpleCameraRenderTool::Bounds bounds = SimpleCameraRenderTool::BoundsOf(*target);
    EXPECT_NEAR(bounds.size.x, 2.1f, 1e-4f);
    auto* tool = engine::GameObject::Create("Tool")->AddComponent<SimpleCameraRenderTool>();
    tool->renderCamera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    tool->Frame(bounds);
    EXPECT_NEAR(tool->renderCamera->orthographicSize, 2.1f * 1.2f * 0.5f, 1e-4f);
    EXPECT_EQ(tool->renderCamera->transform()->position(), glm::vec3(1.0f, 2.0f, -10.0f));
}

TEST(CameraRenderTool, TheClosingLineCountsOnlyThePicturesWritten) {
    using _05_Editor::SimpleCameraRenderTool;
    engine::testing::Harness h;  // the null device: no picture can be read back
    auto* tool = engine::GameObject::Create("Tool")->AddComponent<SimpleCameraRenderTool>();
    tool->renderCamera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    for (const char* name : {"Gem", "Ring"}) {
        auto* target = engine::GameObject::Create(name);
        target->AddComponent<engine::SpriteRenderer>(
            std::make_shared<engine::Sprite>(engine::Texture::Solid(glm::vec4(1.0f)), 0.5f));
        tool->targetObjects.emplace_back(target);
    }
    h.RunFor(4.5f);  // two seconds a target
    EXPECT_TRUE(h.log().Contains("渲染完成，共生成 0 张图片"));
    EXPECT_FALSE(h.log().Contains("共生成 2 张图片"));
    EXPECT_TRUE(std::filesystem::is_empty(h.dataDir() / tool->saveFolder));
}

}  // namespace
