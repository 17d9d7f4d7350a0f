/*
 * Drives tweens, sequences and counters through a headless engine and compares the values they
 * leave on real scene objects with hand-worked numbers. A tween starts running as soon as it is
 * made; RunFor then moves engine time on frame by frame, and the object or the returned handle is
 * read between runs. The fixture shares one target whose scale starts at 1, so within a test the
 * later tweens start from where the earlier ones left it. Number formatting is checked on its own,
 * without an engine.
 */
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/testing/Harness.h"
#include "engine/tween/NumberText.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

class TweenTest : public ::testing::Test {
  protected:
    engine::testing::Harness h;
    // Members are built in declaration order, so the harness above must stay first: the object
    // needs a running engine to be created in.
    Transform* t = GameObject::Create("target")->transform();

    float scaleX() const { return t->localScale().x; }
    /// Linear scale tween of x from its current value to `to`.
    Tween ScaleX(float to, float seconds) {
        // Y and z aim at 1, the value they already have, so x is the one axis that moves. The
        // linear ease makes the expected x plain proportion.
        return Tween::Scale(t, glm::vec3(to, 1, 1), seconds).SetEase(Ease::Linear);
    }
};

constexpr float kEps = 1e-3f;

}  // namespace

TEST_F(TweenTest, PlaysFromTheValueAtStartToTheEndWithOutQuadByDefault) {
    Tween tween = Tween::Scale(t, 3.0f, 1.0f);
    h.RunFor(0.5f);
    // OutQuad at half time gives 1 - (1 - 0.5)² = 0.75 of the way from 1 to 3, so x is 2.5 rather
    // than the linear 2.
    EXPECT_NEAR(scaleX(), 1.0f + 2.0f * 0.75f, kEps);
    EXPECT_TRUE(tween.IsActive());
    h.RunFor(0.5f);
    EXPECT_FLOAT_EQ(scaleX(), 3.0f);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_EQ(TweenRunner::Current()->activeCount(), 0u);
}

TEST_F(TweenTest, DelayWaitsAndFromOverridesTheStartValue) {
    ScaleX(2.0f, 1.0f).SetDelay(0.5f).From(glm::vec3(0, 1, 1));
    h.RunFor(0.25f);
    EXPECT_FLOAT_EQ(scaleX(), 1.0f) << "untouched during the delay";
    // One second has now passed: 0.5 of delay and 0.5 of the tween, which is half way from the
    // From value.
    h.RunFor(0.75f);
    EXPECT_NEAR(scaleX(), 1.0f, kEps) << "half way from 0 to 2";
}

TEST_F(TweenTest, RestartLoopsReplayFromTheStartAndCompleteOnce) {
    int completions = 0;
    ScaleX(2.0f, 1.0f).SetLoops(2).OnComplete([&] { ++completions; });
    // The second pass began again at 1, and half of it brings x to 1.5. The callback belongs to
    // the whole run, so the end of pass one must not fire it.
    h.RunFor(1.5f);
    EXPECT_NEAR(scaleX(), 1.5f, kEps);
    EXPECT_EQ(completions, 0);
    h.RunFor(0.6f);
    EXPECT_FLOAT_EQ(scaleX(), 2.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndForeverNeverCompletes) {
    Tween twice = ScaleX(2.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
    h.RunFor(1.25f);
    // A quarter into the return pass, x is 2 - 0.25. After an even number of passes a yoyo rests
    // at its start value, hence the 1 below.
    EXPECT_NEAR(scaleX(), 1.75f, kEps);
    h.RunFor(1.0f);
    EXPECT_FLOAT_EQ(scaleX(), 1.0f);
    EXPECT_TRUE(twice.IsComplete());

    Tween forever = ScaleX(2.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
    h.RunFor(10.25f);
    EXPECT_TRUE(forever.IsActive());
    EXPECT_NEAR(scaleX(), 1.25f, 0.02f) << "ten passes done, a quarter into the eleventh (forward)";
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillCompletingJumpsToTheEnd) {
    bool completed = false;
    Tween tween = ScaleX(3.0f, 1.0f).OnComplete([&] { completed = true; });
    h.RunFor(0.5f);
    tween.Kill();
    h.RunFor(0.5f);
    // X had gone half way from 1 to 3 when the tween was killed, and another half second must not
    // move it.
    EXPECT_NEAR(scaleX(), 2.0f, kEps);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(tween.IsActive());

    Tween other = ScaleX(5.0f, 1.0f).OnComplete([&] { completed = true; });
    h.RunFor(0.1f);
    // Completing by kill writes the end value and calls OnComplete inside the call; no frame runs
    // before the checks.
    other.Kill(true);
    EXPECT_FLOAT_EQ(scaleX(), 5.0f);
    EXPECT_TRUE(completed);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
    bool completed = false;
    Tween tween = ScaleX(3.0f, 1.0f).OnComplete([&] { completed = true; });
    h.RunFor(0.2f);
    // The target behind t is gone from here on, so the checks use the handle and the runner and
    // never read the scale.
    DestroyImmediate(t->gameObject());
    h.RunFor(1.0f);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
    EXPECT_EQ(TweenRunner::Current()->activeCount(), 0u);
}

TEST_F(TweenTest, KillTweensOfStopsOnlyThatTargetsTweens) {
    Transform* other = GameObject::Create("other")->transform();
    Tween mine = ScaleX(2.0f, 1.0f);
    Tween theirs = Tween::Scale(other, 2.0f, 1.0f);
    EXPECT_EQ(Tween::KillTweensOf(t), 1);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_TRUE(theirs.IsActive());
}

TEST_F(TweenTest, KillAllStopsEveryTweenAndCompletesThemWhenAsked) {
    Transform* other = GameObject::Create("other")->transform();
    bool completed = false;
    Tween mine = ScaleX(2.0f, 1.0f);
    Tween theirs = Tween::Scale(other, 3.0f, 1.0f).OnComplete([&] { completed = true; });
    // Handles, end values and callbacks are settled on return, while the runner's count is read
    // after one more frame.
    TweenRunner::Current()->KillAll(/*complete=*/true);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_FALSE(theirs.IsActive());
    EXPECT_TRUE(completed);
    EXPECT_FLOAT_EQ(other->localScale().x, 3.0f);
    h.RunFrames(1);
    EXPECT_EQ(TweenRunner::Current()->activeCount(), 0u);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheGameIsPaused) {
    Transform* other = GameObject::Create("other")->transform();
    // Scaled time stands still, but RunFor still has to advance unscaled time, which
    // SetUpdate(true) makes the second tween follow.
    Time::SetTimeScale(0.0f);
    ScaleX(2.0f, 1.0f);
    Tween::Scale(other, glm::vec3(2, 1, 1), 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    h.RunFor(0.5f);
    EXPECT_FLOAT_EQ(scaleX(), 1.0f);
    EXPECT_NEAR(other->localScale().x, 1.5f, kEps);
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertIntervalAndCallbacksInTimeOrder) {
    std::vector<std::string> order;
    // Each callback copies its label but refers to the vector, which must outlive the sequence.
    auto mark = [&](std::string what) { return [&order, what] { order.push_back(what); }; };
    // The timeline is A from 0 to 0.5, B joined to A's start and ending at 0.25, a gap until 0.75,
    // then the callback. The two inserts come last in the code yet fire first, as their times are
    // 0.1 and 0.
    Sequence::Create()
        .Append(ScaleX(2.0f, 0.5f).OnComplete(mark("A done")))
        .Join(Tween::DelayedCall(0.25f, mark("B done")))
        .AppendInterval(0.25f)
        .AppendCallback(mark("callback at 0.75"))
        .Insert(0.1f, Tween::DelayedCall(0.0f, mark("inserted at 0.1")))
        .InsertCallback(0.0f, mark("callback at 0"));
    h.RunFor(0.7f);
    EXPECT_EQ(order,
              (std::vector<std::string>{"callback at 0", "inserted at 0.1", "B done", "A done"}));
    h.RunFor(0.1f);
    EXPECT_EQ(order.back(), "callback at 0.75");
    EXPECT_EQ(order.size(), 5u);
}

TEST_F(TweenTest, ASequenceChildStartsFromWhereTheChildrenBeforeItLeftOff) {
    bool done = false;
    Sequence::Create().Append(ScaleX(3.0f, 0.5f)).Append(ScaleX(2.0f, 0.5f)).OnComplete([&] {
        done = true;
    });
    // At 0.75 s the second child is half done. Had it taken its start value when it was created, x
    // would be 1.5 here instead of 2.5.
    h.RunFor(0.75f);
    EXPECT_NEAR(scaleX(), 2.5f, kEps) << "half way from 3 (captured when reached) to 2";
    h.RunFor(0.3f);
    EXPECT_FLOAT_EQ(scaleX(), 2.0f);
    EXPECT_TRUE(done);
}

TEST_F(TweenTest, LoopedSequenceReplaysItsCallbacks) {
    int calls = 0;
    Sequence::Create().AppendInterval(0.5f).AppendCallback([&] { ++calls; }).SetLoops(3);
    // The callback sits at the end of each 0.5 s pass, so it fires at 0.5, 1.0 and 1.5.
    h.RunFor(1.6f);
    EXPECT_EQ(calls, 3);
}

TEST(NumberText, FormatsCountsWithAndWithoutThousandsSeparators) {
    struct Case {
        int64_t value;
        const char* plain;
        const char* grouped;
    } cases[] = {{0, "0", "0"},
                 {999, "999", "999"},
                 {1000, "1000", "1,000"},
                 {1234567, "1234567", "1,234,567"},
                 {-1234, "-1234", "-1,234"},
                 {-100, "-100", "-100"}};
    // Separators count digits without the sign: -100 has three and gets none, -1234 becomes
    // -1,234.
    for (const Case& c : cases) {
        EXPECT_EQ(FormatCount(c.value, false), c.plain);
        EXPECT_EQ(FormatCount(c.value, true), c.grouped);
    }
}

TEST_F(TweenTest, CounterCountsUpOnTextAndEndsExactly) {
    auto* label = t->gameObject()->AddComponent<ui::Text>();
    Tween::Counter(label, 0, 2000, 1.0f, true).SetEase(Ease::Linear);
    h.RunFor(0.5f);
    EXPECT_EQ(label->text(), "1,000");
    h.RunFor(0.5f);
    EXPECT_EQ(label->text(), "2,000");
}

TEST_F(TweenTest, TypeTextRevealsCharactersAndKeepsTagsWhole) {
    auto* label = t->gameObject()->AddComponent<ui::Text>();
    Tween::TypeText(label, "<color=#ff0000>最高</color>!", 0.3f).SetEase(Ease::Linear);
    // Three visible characters over 0.3 s take 0.1 s each, so 0.15 s shows one. Tags take no time:
    // the opening one comes whole with the first character, the closing one has not been reached.
    h.RunFor(0.15f);
    EXPECT_EQ(label->text(), "<color=#ff0000>最");
    h.RunFor(0.15f);
    EXPECT_EQ(label->text(), "<color=#ff0000>最高</color>!");
}

TEST_F(TweenTest, ColourAndFadeWorkOnUiGraphicsAndSprites) {
    auto* image = t->gameObject()->AddComponent<ui::Image>();
    auto* sprite = GameObject::Create("bead")->AddComponent<SpriteRenderer>();
    Tween::Color(image, glm::vec4(0, 0, 1, 1), 0.5f).SetEase(Ease::Linear);
    Tween::Fade(sprite, 0.0f, 0.5f).SetEase(Ease::Linear);
    h.RunFor(0.25f);
    EXPECT_NEAR(image->color.r, 0.5f, kEps);
    EXPECT_NEAR(sprite->color.a, 0.5f, kEps);
    EXPECT_EQ(sprite->color.r, 1.0f) << "a fade leaves the colour";
}
