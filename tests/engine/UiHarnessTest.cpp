// The harness drives the UI through the input simulator, the way a player's finger does.

#include "UiFixture.h"

#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

using namespace engine;
using namespace engine::ui;

namespace {

using UiHarness = UiFixture;

// Takes both times from the engine's clock, so the result is simulated seconds between press and
// release, not real ones.
struct HoldTimer : Behaviour, PointerDownHandler, PointerUpHandler {
    float downAt = -1.0f;
    float held = 0.0f;
    void OnPointerDown(const PointerEvent&) override { downAt = Time::time(); }
    void OnPointerUp(const PointerEvent&) override { held = Time::time() - downAt; }
};

}  // namespace

TEST_F(UiHarness, TapsReachButtonsByPathAndDisabledOnesStayQuiet) {
    int clicks = 0;
    Button* start = ButtonBox("startGameBtn", {0, -300}, {300, 120});
    start->onClick.Add([&] { ++clicks; });
    Button* locked = ButtonBox("lockedBtn", {0, 300}, {300, 120});
    // Adding 100 instead of 1 makes a wrong click here stand out from a second click on the start
    // button.
    locked->onClick.Add([&] { clicks += 100; });
    locked->interactable = false;
    h.RunFrames(1);
    EXPECT_TRUE(h.Tap("Canvas/startGameBtn"));
    EXPECT_EQ(clicks, 1);
    // The result says that the object was found and tapped, not that something reacted: it is true
    // for a disabled button and false for an unknown path.
    EXPECT_TRUE(h.Tap("Canvas/lockedBtn"));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(h.Tap("Canvas/missing"));
}

TEST_F(UiHarness, PressAndHoldKeepsThePointerDownForTheTime) {
    auto* timer = ImageBox("fill", {0, 0}, {200, 200})->gameObject()->AddComponent<HoldTimer>();
    h.RunFrames(1);
    ASSERT_TRUE(h.PressAndHold("Canvas/fill", 1.0f));
    // Down and up are noticed on whole frames, so the measured time may miss the second by a
    // little.
    EXPECT_NEAR(timer->held, 1.0f, 0.05f);
}

TEST_F(UiHarness, DragScrollsAndTheInputFacadeKnowsThePointerIsOverUi) {
    RectTransform* view = Box("view", {0.5f, 0.5f}, {0, 0}, {400, 400});
    view->gameObject()->AddComponent<Image>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    // With inertia off the content stops where the drag ends. Clamping does not interfere, because
    // 150 is well within the 600 units by which the content exceeds the view.
    scroll->inertia = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    RectTransform* content = RectTransform::Create("content", view);
    content->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 1000});
    scroll->content = content;
    h.RunFrames(1);
    ASSERT_TRUE(h.Drag("Canvas/view", {0, 150}));
    EXPECT_NEAR(content->anchoredPosition().y, 150.0f, 1.0f);

    h.input().Press({540, 960});
    h.RunFrames(1);
    EXPECT_TRUE(Input::IsPointerOverUI(0));
    // The pointer is still down but has left the view, which spans 340 to 740 across and 760 to
    // 1160 up. The answer follows the current position, not where the press began.
    h.input().MoveTo({20, 20});
    h.RunFrames(1);
    EXPECT_FALSE(Input::IsPointerOverUI(0));
    h.input().Release();
    h.RunFrames(1);
}

TEST_F(UiHarness, TextAndVisibilityAreReadAsAPlayerSeesThem) {
    Image* panel = ImageBox("panel", {0, 0}, {400, 400});
    RectTransform* label = RectTransform::Create("JiFenText", panel->transform());
    label->gameObject()->AddComponent<Text>()->SetText("1,234");
    // Its centre lies at x = 540 + 2000, far beyond the right edge at 1080.
    Box("offscreen", {0.5f, 0.5f}, {2000, 0}, {100, 100});
    h.RunFrames(1);
    EXPECT_EQ(h.TextOf("Canvas/panel/JiFenText"), "1,234");
    EXPECT_EQ(h.TextOf("Canvas/panel"), "1,234") << "text under the object counts";
    EXPECT_TRUE(h.IsVisible("Canvas/panel"));
    EXPECT_FALSE(h.IsVisible("Canvas/offscreen"));
    // No frame runs before the next check: the group's alpha has to be looked up through the
    // label's parents at the moment of asking.
    panel->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.0f;
    EXPECT_FALSE(h.IsVisible("Canvas/panel/JiFenText"));
    panel->gameObject()->SetActive(false);
    EXPECT_FALSE(h.IsVisible("Canvas/panel"));
}

TEST(UiHarnessBuild, AButtonBuiltThisFrameCanBeTappedAtOnce) {
    // A harness of its own instead of the fixture, whose canvas object is also named Canvas and
    // would make the path ambiguous.
    engine::testing::Harness h;
    static const Prefab menu{"Canvas", [](GameObject& go) {
                                 // Comes first so that the canvas and its children work on a
                                 // RectTransform instead of the plain transform.
                                 go.ReplaceTransform<RectTransform>();
                                 go.AddComponent<CanvasScaler>();
                                 go.AddComponent<Canvas>();
                                 auto* start =
                                     RectTransform::Create("startGameBtn", go.transform());
                                 start->Place({0.5f, 0.0f}, {0, 300}, {400, 150});
                                 start->gameObject()->AddComponent<Image>();
                                 start->gameObject()->AddComponent<Button>();
                             }};
    Instantiate(menu);
    int clicks = 0;
    h.Find("Canvas/startGameBtn")->GetComponent<Button>()->onClick.Add([&] { ++clicks; });
    // Neither the test nor Instantiate has run a frame by hand, so Tap itself has to see to it
    // that the new button has a place on screen.
    EXPECT_TRUE(h.Tap("Canvas/startGameBtn"));
    EXPECT_EQ(clicks, 1);
}
