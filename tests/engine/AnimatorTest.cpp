/*
 * Runs an Animator on one object through simulated time and checks what its clips do to the scene.
 * The fixture supplies the engine, the object and a component that records events; each test adds
 * its own animator and states, advances the clock, then reads transforms, colours, event names and
 * the animator's own time. Run times add up within a test, so the expected values depend on the
 * steps before them.
 */
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Keeps the event names in order of arrival, so tests can check order and repeats as well as
// presence.
struct Receiver : Behaviour, AnimationEventReceiver {
    std::vector<std::string> names;
    void OnAnimationEvent(const AnimationEvent& e) override { names.push_back(e.functionName); }
};

class AnimatorTest : public ::testing::Test {
  protected:
    // Members are initialised in declaration order, so the harness must stay first: the object and
    // its receiver are created in the engine it sets up.
    engine::testing::Harness h;
    GameObject* go = GameObject::Create("tip");
    Receiver* receiver = go->AddComponent<Receiver>();
    Animator* animator = nullptr;

    /// A one-second clip: scale 0 -> 2 over the first half, events at 0, 0.5 and 1.
    std::shared_ptr<AnimationClip> ShowClip(bool loop = false) {
        auto clip = std::make_shared<AnimationClip>();
        clip->length = 1.0f;
        clip->loop = loop;
        // The empty path means the animator's own object. The scale between the keys is
        // interpolated, so at 0.25 s it is 1.
        clip->AddCurve("", AnimatedProperty::LocalScale,
                       {{0.0f, glm::vec4(0)}, {0.5f, glm::vec4(2)}});
        clip->AddEvent(0.0f, "Start");
        clip->AddEvent(0.5f, "Middle");
        clip->AddEvent(1.0f, "End");
        return clip;
    }
    // No Play call is needed afterwards, as the first state added starts by itself.
    void MakeAnimator(bool loop = false) {
        animator = go->AddComponent<Animator>();
        animator->AddState("Show", ShowClip(loop));
    }
};

}  // namespace

TEST_F(AnimatorTest, EventsArriveAtTheirTimesToReceiversAndHandlers) {
    MakeAnimator();
    std::vector<std::string> handled;
    animator->SetEventHandler("End",
                              [&](const AnimationEvent& e) { handled.push_back(e.functionName); });
    animator->Play("Show");
    h.RunFor(0.25f);
    EXPECT_EQ(receiver->names, std::vector<std::string>{"Start"});
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 0.02f);
    // 0.55 s have now passed, just beyond the middle event; the next run reaches 1.05 s, just
    // beyond the end.
    h.RunFor(0.3f);
    EXPECT_EQ(receiver->names, (std::vector<std::string>{"Start", "Middle"}));
    h.RunFor(0.5f);
    EXPECT_EQ(receiver->names.back(), "End");
    EXPECT_EQ(handled, std::vector<std::string>{"End"});
    EXPECT_TRUE(animator->finished());
    // The runs of 0.25, 0.3 and 0.5 s are 15, 18 and 30 frames at 60 a second, so 63 frames of a
    // one-second clip.
    EXPECT_NEAR(animator->normalizedTime(), 63.0f / 60.0f, 1e-3f)
        << "time keeps counting past the end";
    h.RunFor(1.0f);
    EXPECT_EQ(receiver->names.size(), 3u) << "a finished clip fires nothing more";
}

TEST_F(AnimatorTest, ALoopingStateFiresItsEventsEveryLoop) {
    MakeAnimator(true);
    // Two whole loops and the beginning of a third. At each seam the old loop's "End" comes before
    // the new loop's "Start".
    h.RunFor(2.1f);
    EXPECT_EQ(receiver->names, (std::vector<std::string>{"Start", "Middle", "End", "Start",
                                                         "Middle", "End", "Start"}));
    // The normalized time is not wrapped at a loop: its whole part counts the loops done.
    EXPECT_NEAR(animator->normalizedTime(), 2.1f, 0.02f);
}

TEST_F(AnimatorTest, AnEventThatReplaysTheStateStartsItCleanly) {
    MakeAnimator();
    int plays = 0;
    animator->SetEventHandler("End", [&](const AnimationEvent&) {
        // Play is called while the event is still being delivered. The first two ends replay the
        // state and the third does not, so "Start" fires once for the default play and twice for
        // the replays.
        if (++plays < 3) animator->Play("Show");
    });
    h.RunFor(3.5f);
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(std::count(receiver->names.begin(), receiver->names.end(), "Start"), 3);
}

TEST_F(AnimatorTest, UnscaledAnimatorsPlayWhileTheGameIsPausedAndDisabledOnesHold) {
    MakeAnimator();
    animator->unscaledTime = true;
    // With game time stopped, only an animator on unscaled time can still advance.
    Time::SetTimeScale(0.0f);
    h.RunFor(0.25f);
    EXPECT_NEAR(animator->stateTime(), 0.25f, 0.02f);
    animator->SetEnabled(false);
    // Had the disabled animator kept running, its time would now be 0.75.
    h.RunFor(0.5f);
    EXPECT_NEAR(animator->stateTime(), 0.25f, 0.02f);
}

TEST_F(AnimatorTest, CurvesDriveChildrenAlphaAndActiveByPath) {
    auto* badge = ui::RectTransform::Create("badge", go->transform());
    auto* image = badge->gameObject()->AddComponent<ui::Image>();
    auto clip = std::make_shared<AnimationClip>();
    clip->length = 1.0f;
    clip->AddCurve("badge", AnimatedProperty::Alpha, {{0.0f, glm::vec4(0)}, {1.0f, glm::vec4(1)}});
    // Active is not interpolated: it stays on from 0 until the key at 0.75 switches it off. The
    // checks at 0.5 s and 0.8 s lie on either side of that key.
    clip->AddCurve("badge", AnimatedProperty::Active,
                   {{0.0f, glm::vec4(1)}, {0.75f, glm::vec4(0)}});
    animator = go->AddComponent<Animator>();
    animator->AddState("Pulse", clip);
    h.RunFor(0.5f);
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    EXPECT_TRUE(badge->gameObject()->activeSelf());
    h.RunFor(0.3f);
    EXPECT_FALSE(badge->gameObject()->activeSelf()) << "active steps at its key";
    EXPECT_EQ(animator->currentStateName(), "Pulse") << "the first state plays by default";
}

TEST_F(AnimatorTest, CrossFadeBlendsFromTheOldPoseIntoTheNewState) {
    // Each clip holds a single scale, so a value between 1 and 3 can only come from the blend.
    auto still = [](float scale) {
        auto clip = std::make_shared<AnimationClip>();
        clip->loop = true;
        clip->AddCurve("", AnimatedProperty::LocalScale,
                       {{0.0f, glm::vec4(scale)}, {1.0f, glm::vec4(scale)}});
        return clip;
    };
    animator = go->AddComponent<Animator>();
    animator->AddState("Small", still(1.0f));
    animator->AddState("Large", still(3.0f));
    // The small pose has to be applied first, so that there is an old pose to fade from.
    h.RunFrames(2);
    animator->CrossFade("Large", 1.0f);
    // The name changes as soon as the fade begins, not when it ends.
    EXPECT_EQ(animator->currentStateName(), "Large");
    h.RunFor(0.5f);
    // Halfway through the one-second fade the scale is 1 + (3 - 1) * 0.5 = 2. After 1.1 s the fade
    // is over and the new pose must hold exactly.
    EXPECT_NEAR(go->transform()->localScale().x, 2.0f, 0.05f);
    h.RunFor(0.6f);
    EXPECT_FLOAT_EQ(go->transform()->localScale().x, 3.0f);
}
