// FrameServices: each installed system files itself under its own type, and a module finds
// its system by that type; a replaced system is out of the services before it ends.

#include "engine/anim/AnimationPhase.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Systems.h"
#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/testing/Harness.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/UiPhase.h"

#include <gtest/gtest.h>

namespace {

using engine::FrameServices;

TEST(FrameServices, EachDefaultSystemIsFoundByItsOwnType) {
    engine::testing::Harness h;
    FrameServices* services = FrameServices::Current();
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(services->Find<engine::PhysicsWorld>(), &h.engine().physics());
    EXPECT_EQ(services->Find<engine::AnimationPhase>(), &h.engine().animation());
    EXPECT_EQ(services->Find<engine::ui::UiPhase>(), &h.engine().ui());
    EXPECT_EQ(services->Find<engine::AudioDevice>(), &h.engine().audio());
    EXPECT_EQ(services->Find<engine::InputBackend>(), &h.input());
    EXPECT_EQ(engine::TweenRunner::Current(), &engine::AnimationPhase::Current()->tweens());
}

TEST(FrameServices, NothingIsFoundWithoutAnEngine) {
    EXPECT_EQ(FrameServices::Current(), nullptr);
    EXPECT_EQ(FrameServices::Installed<engine::PhysicsWorld>(), nullptr);
    EXPECT_EQ(engine::ui::UiPhase::Current(), nullptr);
    EXPECT_EQ(engine::AudioDevice::Current(), nullptr);
    EXPECT_EQ(engine::Input::TouchCount(), 0);
}

// An animation system of the app's own: it files itself under its type, and the engine's
// AnimationPhase (and its tweens) are no longer found.
struct OwnAnimation final : engine::AnimationSystem {
    explicit OwnAnimation(bool* filedWhenEnding) : filedWhenEnding_(filedWhenEnding) {}
    ~OwnAnimation() override {
        *filedWhenEnding_ = FrameServices::Installed<OwnAnimation>() == this;
    }
    void Advance(float, float) override { ++advances; }
    void OnInstalled(FrameServices& services) override { services.Put<OwnAnimation>(this); }
    int advances = 0;

  private:
    bool* filedWhenEnding_;
};

TEST(FrameServices, AReplacedSystemIsGoneFromTheServicesBeforeItEnds) {
    bool filedWhenEnding = true;
    {
        engine::testing::Harness h;
        auto own = std::make_unique<OwnAnimation>(&filedWhenEnding);
        OwnAnimation* installed = own.get();
        h.engine().Install(std::move(own));
        EXPECT_EQ(FrameServices::Installed<OwnAnimation>(), installed);
        EXPECT_EQ(engine::AnimationPhase::Current(), nullptr);
        h.log().Clear();
        EXPECT_EQ(engine::TweenRunner::Current(), nullptr);
        EXPECT_TRUE(h.log().Contains("install an AnimationPhase"));
        h.RunFrames(2);
        EXPECT_EQ(installed->advances, 2);

        h.engine().Install(std::make_unique<engine::AnimationPhase>());
        EXPECT_FALSE(filedWhenEnding);
        EXPECT_EQ(FrameServices::Installed<OwnAnimation>(), nullptr);
        EXPECT_EQ(engine::AnimationPhase::Current(), &h.engine().animation());
        // The other systems stay filed.
        EXPECT_EQ(engine::PhysicsWorld::Current(), &h.engine().physics());
        EXPECT_EQ(FrameServices::Installed<engine::InputBackend>(), &h.input());
    }
    filedWhenEnding = true;
    {
        engine::testing::Harness h;
        h.engine().Install(std::make_unique<OwnAnimation>(&filedWhenEnding));
    }
    EXPECT_FALSE(filedWhenEnding) << "an ending engine takes its systems out before it ends them";
}

}  // namespace
