#include "UiFixture.h"

#include "engine/core/Delegate.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::ui;

namespace {

using UiEvents = UiFixture;
// Middle of the 1080 x 1920 screen, where a box placed at {0, 0} by the fixture's centred helpers
// has its centre.
constexpr glm::vec2 kCentre{540, 960};

// A component rather than a bare lambda, so that a handler can be bound to an object and a method
// and be named again for removal.
struct ClickCounter : Behaviour {
    int clicks = 0;
    void OnClick() { ++clicks; }
};

struct DownRecorder : Behaviour, PointerDownHandler {
    // Must point at a vector before a press can reach this object, and that vector must outlive
    // the presses.
    std::vector<std::string>* log = nullptr;
    void OnPointerDown(const PointerEvent&) override { log->push_back(gameObject()->name); }
};

ClickCounter* Counting(Button* b) {
    auto* counter = b->gameObject()->AddComponent<ClickCounter>();
    b->onClick.Add(Bind(counter, &ClickCounter::OnClick));
    return counter;
}

}  // namespace

TEST_F(UiEvents, OnlyTheTopmostTargetUnderThePointerIsClicked) {
    // Of two siblings the one created later lies on top. The large button reaches 150 pixels from
    // the centre and the small one 50, so the second tap, 100 to the right, touches the large one
    // alone.
    ClickCounter* below = Counting(ButtonBox("below", {0, 0}, {300, 300}));
    ClickCounter* above = Counting(ButtonBox("above", {0, 0}, {100, 100}));
    TapAt(kCentre);
    EXPECT_EQ(above->clicks, 1);
    EXPECT_EQ(below->clicks, 0);
    TapAt(kCentre + glm::vec2(100, 0));
    EXPECT_EQ(below->clicks, 1) << "outside the small button only the large one is hit";
}

TEST_F(UiEvents, ANonInteractableButtonSwallowsTheTapWithoutClicking) {
    ClickCounter* below = Counting(ButtonBox("below", {0, 0}, {300, 300}));
    Button* disabled = ButtonBox("disabled", {0, 0}, {100, 100});
    ClickCounter* disabledClicks = Counting(disabled);
    // A disabled button still takes the hit, so the tap does not fall through to the button below
    // it.
    disabled->interactable = false;
    TapAt(kCentre);
    EXPECT_EQ(disabledClicks->clicks, 0);
    EXPECT_EQ(below->clicks, 0);
    h.RunFrames(1);
    EXPECT_EQ(disabled->targetGraphic->tint, disabled->disabledColor);
}

TEST_F(UiEvents, RaycastTargetOffAndGroupsDecideWhatTheTapReaches) {
    ClickCounter* below = Counting(ButtonBox("below", {0, 0}, {300, 300}));
    Button* top = ButtonBox("top", {0, 0}, {100, 100});
    ClickCounter* topClicks = Counting(top);
    auto* group = top->gameObject()->AddComponent<CanvasGroup>();

    group->interactable = false;
    TapAt(kCentre);
    // Summing both counters catches a click on the locked button as well as one that leaks through
    // to the button below.
    EXPECT_EQ(topClicks->clicks + below->clicks, 0) << "a locked group still blocks";

    group->blocksRaycasts = false;
    TapAt(kCentre);
    EXPECT_EQ(below->clicks, 1) << "a group that does not block lets the tap through";

    // The group is put back to normal so that raycastTarget alone lets the next tap through,
    // taking the lower count from 1 to 2.
    group->blocksRaycasts = true;
    group->interactable = true;
    top->gameObject()->GetComponent<Image>()->raycastTarget = false;
    TapAt(kCentre);
    EXPECT_EQ(below->clicks, 2);
    EXPECT_EQ(topClicks->clicks, 0);
}

TEST_F(UiEvents, AHigherSortingOrderCanvasIsOnTopWhateverTheCreationOrder) {
    ClickCounter* first = Counting(ButtonBox("first", {0, 0}, {100, 100}));
    // With equal orders the canvas created later would be on top. Raising the first one to 5 has
    // to outweigh that.
    canvas->sortingOrder = 5;
    RectTransform* otherRoot = RectTransform::Create("Other");
    otherRoot->gameObject()->AddComponent<Canvas>();
    ClickCounter* later = Counting(ButtonBox("later", {0, 0}, {100, 100}, otherRoot));
    h.RunFrames(1);
    TapAt(kCentre);
    EXPECT_EQ(first->clicks, 1);
    EXPECT_EQ(later->clicks, 0);
}

TEST_F(UiEvents, TheCanvasOrderFollowsEachChangeOfWhatItDependsOn) {
    RectTransform* otherRoot = RectTransform::Create("Other");
    Canvas* other = otherRoot->gameObject()->AddComponent<Canvas>();
    RectTransform* thirdRoot = RectTransform::Create("Third");
    Canvas* third = thirdRoot->gameObject()->AddComponent<Canvas>();
    auto* eye = GameObject::Create("MainCamera")->AddComponent<Camera>();
    h.RunFrames(1);
    using Order = std::vector<Canvas*>;
    EXPECT_EQ(ui().CanvasesTopFirst(), (Order{third, other, canvas})) << "the last enabled on top";
    struct Case {
        const char* change;
        std::function<void()> make;
        Order expected;
    };
    const Case cases[] = {
        {"a higher sorting order", [&] { canvas->sortingOrder = 5; }, {canvas, third, other}},
        {"a hidden canvas", [&] { third->SetEnabled(false); }, {canvas, other}},
        {"a shown canvas", [&] { third->SetEnabled(true); }, {canvas, third, other}},
        {"a canvas under a camera",
         [&] {
             canvas->renderMode = RenderMode::ScreenCamera;
             canvas->worldCamera = eye;
         },
         {third, other, canvas}},
        {"a canvas inside another", [&] { thirdRoot->SetParent(otherRoot); }, {other, canvas}},
        {"the canvas above it hidden", [&] { other->SetEnabled(false); }, {canvas}},
        {"the hidden canvas above it gone", [&] { DestroyImmediate(other); }, {third, canvas}},
        {"an inactive object", [&] { otherRoot->gameObject()->SetActive(false); }, {canvas}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        h.RunFrames(1);
        EXPECT_EQ(ui().CanvasesTopFirst(), c.expected);
    }
}

TEST_F(UiEvents, PointerDownBubblesToTheNearestHandlerAndClickNeedsTheSameTarget) {
    std::vector<std::string> downs;
    RectTransform* panel = Box("panel", {0.5f, 0.5f}, {0, 0}, {600, 600});
    panel->gameObject()->AddComponent<DownRecorder>()->log = &downs;
    // The panel has no graphic of its own. The press hits the icon, which has no handler, and
    // climbs to its parent.
    ImageBox("icon", {0, 0}, {100, 100}, panel);
    Pointer(kCentre, PointerSample::Phase::Began);
    EXPECT_EQ(downs, std::vector<std::string>{"panel"});

    ClickCounter* button = Counting(ButtonBox("button", {200, 0}, {100, 100}));
    // Ends the press on the icon first, so that the next Began starts a new press on the button.
    Pointer(kCentre, PointerSample::Phase::Ended);
    Pointer(kCentre + glm::vec2(200, 0), PointerSample::Phase::Began);
    // Five pixels keep the pointer on the button, which spans 150 to 250 right of the centre. The
    // release then happens back over the icon, so press and release have different targets.
    Pointer(kCentre + glm::vec2(205, 0), PointerSample::Phase::Moved);
    Pointer(kCentre, PointerSample::Phase::Ended);
    EXPECT_EQ(button->clicks, 0) << "released off the button";
}

TEST_F(UiEvents, RemovingAClickHandlerByIdentityStopsIt) {
    Button* button = ButtonBox("button", {0, 0}, {100, 100});
    ClickCounter* counter = Counting(button);
    // A second Bind with the same object and method has to compare equal to the one added in
    // Counting.
    button->onClick.Remove(Bind(counter, &ClickCounter::OnClick));
    TapAt(kCentre);
    EXPECT_EQ(counter->clicks, 0);
}

TEST_F(UiEvents, PointerOverUiAnswersForGraphicsOnly) {
    ImageBox("panel", {0, 0}, {200, 200});
    h.RunFrames(1);
    EXPECT_TRUE(ui().IsPointerOverUI(kCentre));
    EXPECT_FALSE(ui().IsPointerOverUI({10, 10}));
}

TEST_F(UiEvents, DraggingAScrollViewCancelsTheClickOfTheButtonUnderThePointer) {
    RectTransform* view = Box("view", {0.5f, 0.5f}, {0, 0}, {400, 400});
    view->gameObject()->AddComponent<Image>();
    view->gameObject()->AddComponent<RectMask>();
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    RectTransform* content = RectTransform::Create("content", view);
    // The content hangs from the top edge of the view, as wide as the view and 1000 tall, which
    // leaves 600 to scroll.
    content->SetAnchors({0, 1}, {1, 1}).SetPivot({0.5f, 1}).SetSizeDelta({0, 1000});
    scroll->content = content;
    ClickCounter* item = Counting(ButtonBox("item", {0, 0}, {100, 100}, content));
    auto* itemRect = static_cast<RectTransform*>(item->transform());
    itemRect->Place({0.5f, 1}, {0, -150}, {100, 100});
    h.RunFrames(1);

    const glm::vec2 onItem = itemRect->ScreenRect().center();
    // The press begins on the button, but once the movement counts as a drag the scroll view takes
    // the pointer over and the release is no click.
    DragFrom(onItem, {0, 120});
    EXPECT_EQ(item->clicks, 0);
    EXPECT_GT(content->anchoredPosition().y, 100.0f);

    // The button has moved with the content, so its rectangle is read again for a plain tap.
    TapAt(itemRect->ScreenRect().center());
    EXPECT_EQ(item->clicks, 1);

    // Zero is the bottom end: the content goes up by 600, and the button, 150 to 250 below its
    // top, ends up above the 400-pixel view.
    scroll->SetVerticalNormalizedPosition(0.0f);
    h.RunFrames(1);
    EXPECT_FALSE(view->ScreenRect().Contains(itemRect->ScreenRect().center()));
    EXPECT_FALSE(ui().IsPointerOverUI(itemRect->ScreenRect().center()))
        << "masked out of the viewport";
}

TEST_F(UiEvents, AnInputFieldTakesTypedTextUpToItsLimitAndReportsTheEnd) {
    RectTransform* box = Box("field", {0.5f, 0.5f}, {0, 0}, {400, 80});
    box->gameObject()->AddComponent<Image>();
    auto* field = box->gameObject()->AddComponent<InputField>();
    RectTransform* label = RectTransform::Create("Text", box);
    field->textComponent = label->gameObject()->AddComponent<Text>();
    RectTransform* hint = RectTransform::Create("Placeholder", box);
    field->placeholder = hint->gameObject()->AddComponent<Text>();
    field->characterLimit = 4;
    std::vector<std::string> ended;
    std::vector<std::string> submitted;
    field->onEndEdit.Add([&](const std::string& s) { ended.push_back(s); });
    field->onSubmit.Add([&](const std::string& s) { submitted.push_back(s); });
    h.RunFrames(1);

    // Queued before the tap that gives focus, this text must not show up in the field afterwards.
    ui().QueueText("ignored: not focused");
    TapAt(kCentre);
    EXPECT_TRUE(field->isFocused());
    // The limit counts characters, not bytes: these are four characters but eight bytes of UTF-8.
    // The field is then full and drops the cd that follows.
    ui().QueueText("礼包ab");
    ui().QueueText("cd");
    h.RunFrames(1);
    EXPECT_EQ(field->text(), "礼包ab");
    EXPECT_EQ(field->textComponent->text(), "礼包ab");
    EXPECT_FALSE(hint->gameObject()->activeSelf());

    // Backspace removes the last character, then the newline submits what is left, ends the
    // editing and gives up the focus.
    ui().QueueText("\b");
    ui().QueueText("\n");
    h.RunFrames(1);
    EXPECT_EQ(submitted, std::vector<std::string>{"礼包a"});
    EXPECT_EQ(ended, std::vector<std::string>{"礼包a"});
    EXPECT_FALSE(field->isFocused());

    TapAt(kCentre);
    TapAt({10, 10});
    EXPECT_FALSE(field->isFocused()) << "a tap elsewhere ends editing";
    // One end came from the newline and one from tapping outside the field.
    EXPECT_EQ(ended.size(), 2u);
}

TEST_F(UiEvents, EscapeFromThePlatformsEntryEndsEditingWithoutSubmitting) {
    RectTransform* box = Box("field", {0.5f, 0.5f}, {0, 0}, {400, 80});
    box->gameObject()->AddComponent<Image>();
    auto* field = box->gameObject()->AddComponent<InputField>();
    std::vector<std::string> ended;
    std::vector<std::string> submitted;
    field->onEndEdit.Add([&](const std::string& s) { ended.push_back(s); });
    field->onSubmit.Add([&](const std::string& s) { submitted.push_back(s); });
    h.RunFrames(1);
    TapAt(kCentre);
    ui().QueueText("玛瑙");
    ui().QueueText("\x1b");
    ui().QueueText("lost: no field has focus");
    h.RunFrames(1);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "玛瑙");
    EXPECT_EQ(ended, std::vector<std::string>{"玛瑙"});
    EXPECT_TRUE(submitted.empty());
}
