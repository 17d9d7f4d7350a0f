#include "AudioTestClips.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

using engine::AudioSource;
using engine::testing::Harness;

// SDL's dummy driver runs the callback thread in real time without a sound card, so this
// exercises the whole hand-over: snapshot out, positions back, clips kept alive.
TEST(SdlAudioDevice, PlaysThroughTheCallbackThread) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Harness h;
    ASSERT_TRUE(engine::InstallSdlAudio(h.engine()));
    auto* s = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    s->playOnAwake = false;
    auto clip = audiotest::Sine(4800, 10, 0.5f, 48000);  // 0.1 s
    s->SetClip(clip.get());
    s->Play();
    bool advanced = false, ended = false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline && !ended) {
        h.RunFrames(1);
        advanced = advanced || s->time() > 0.0f;
        ended = !s->isPlaying();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(advanced);
    EXPECT_TRUE(ended);
    s->SetClip(nullptr);
    clip.reset();  // the device still holds a share until the mixer has moved on
    h.RunFrames(2);
}

TEST(SdlAudioDevice, NoDeviceMeansOneWarningAndTheNullDevice) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Harness h;
    EXPECT_FALSE(engine::InstallSdlAudio(h.engine()));
    int warnings = 0;
    for (const auto& r : h.log().Records()) warnings += r.level == engine::LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_TRUE(h.log().Contains("audio: no output device"));
    EXPECT_NE(dynamic_cast<engine::NullAudioDevice*>(&h.engine().audio()), nullptr);
}

}  // namespace
