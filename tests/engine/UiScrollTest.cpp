/*
 * Drives a scroll view with simulated drags and direct position calls, then reads the result back
 * from the content's anchored position. The fixture builds the view, and each test sets its own
 * movement type, inertia or axis before it acts. Frames are run between steps so that springs and
 * inertia have time to act.
 */
#include "UiFixture.h"

#include "engine/ui/ScrollRect.h"

#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

/// A 400 x 400 vertical scroll view at the screen's centre with 1000-tall content.
class UiScroll : public UiFixture {
  protected:
    // The initialisers run in declaration order, so view has to stay above scroll and content,
    // which are built from it.
    RectTransform* view = Box("view", {0.5f, 0.5f}, {0, 0}, {400, 400});
    ScrollRect* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = RectTransform::Create("content", view);
    glm::vec2 centre{540, 960};

    void SetUp() override {
        view->gameObject()->AddComponent<Image>();
        // Anchors and pivot both sit on the view's top edge, so y is 0 at the top and grows as the
        // content moves up. It can scroll 1000 - 400 = 600.
        content->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 1000});
        scroll->content = content;
        h.RunFrames(1);
    }
    float y() const { return content->anchoredPosition().y; }
};

}  // namespace

TEST_F(UiScroll, ClampedContentStopsAtItsEdges) {
    scroll->movementType = ScrollRect::MovementType::Clamped;
    DragFrom(centre, {0, -150});
    EXPECT_FLOAT_EQ(y(), 0.0f) << "already at the top: pulling down does nothing";
    DragFrom(centre, {0, 900}, 20);
    h.RunFor(1.0f);
    EXPECT_NEAR(y(), 600.0f, 0.01f) << "1000 of content in a 400 view scrolls 600 at most";
}

TEST_F(UiScroll, ElasticOverdragIsDampedAndSpringsBack) {
    // With inertia off, only the spring can move the content after release.
    scroll->inertia = false;
    // The final false leaves the finger down, so the overdrag can be measured before the Ended
    // sample below releases it.
    DragFrom(centre, {0, -200}, 10, false);
    EXPECT_LT(y(), 0.0f);
    EXPECT_GT(y(), -200.0f) << "overdrag moves less than the finger";
    Pointer(centre + glm::vec2(0, -200), PointerSample::Phase::Ended);
    h.RunFor(1.0f);
    EXPECT_NEAR(y(), 0.0f, 0.5f);
}

TEST_F(UiScroll, InertiaKeepsAFlickGoingAndSlowsItDown) {
    // Without edges nothing clamps or springs back, so any loss of speed is inertia running down.
    scroll->movementType = ScrollRect::MovementType::Unrestricted;
    DragFrom(centre, {0, 200}, 5);
    const float released = y();
    const float speed = scroll->velocity().y;
    EXPECT_GT(speed, 500.0f);
    h.RunFor(0.25f);
    EXPECT_GT(y(), released);
    EXPECT_LT(scroll->velocity().y, speed);
    h.RunFor(8.0f);
    // The comparison is exact: the velocity has to reach zero, not just become tiny.
    EXPECT_EQ(scroll->velocity().y, 0.0f) << "it comes to rest";
}

TEST_F(UiScroll, NormalizedPositionRunsFromBottomToTopAndReportsChanges) {
    std::vector<glm::vec2> reported;
    scroll->onValueChanged.Add([&](glm::vec2 p) { reported.push_back(p); });
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "starts at the top";
    scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_NEAR(y(), 600.0f, 0.01f);
    scroll->SetVerticalNormalizedPosition(0.5f);
    // Normalized 1 is the top and 0 the bottom, so 0.5 gives (1 - 0.5) * 600 = 300.
    EXPECT_NEAR(y(), 300.0f, 0.01f);
    // One report for each of the two sets and none for the reads. It must be an ASSERT because
    // back() on an empty vector is undefined.
    ASSERT_EQ(reported.size(), 2u);
    EXPECT_NEAR(reported.back().y, 0.5f, 1e-4f);
}

TEST_F(UiScroll, HorizontalNormalizedPositionMovesWideContentFromLeftToRight) {
    // With both anchors on one corner the size delta is the full size, so 1000 wide in a 400 view
    // leaves 600 to scroll, towards negative x.
    content->SetAnchors({0, 1}, {0, 1}).SetPivot({0, 1}).SetSizeDelta({1000, 400});
    scroll->horizontal = true;
    scroll->vertical = false;
    h.RunFrames(1);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-4f) << "starts at the left";
    scroll->SetHorizontalNormalizedPosition(1.0f);
    EXPECT_NEAR(content->anchoredPosition().x, -600.0f, 0.01f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-4f);
}
