#include "AudioTestClips.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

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

// Many voices started, restarted, stopped and destroyed while the callback mixes: more than
// the mixer has slots, so some run unheard. Meant for the sanitizers as much as the asserts.
TEST(SdlAudioDevice, SurvivesChurnFromTheMainThread) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Harness h;
    ASSERT_TRUE(engine::InstallSdlAudio(h.engine()));
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < engine::kMaxVoices + 8; ++i) {
        auto* s = engine::GameObject::Create("voice")->AddComponent<AudioSource>();
        auto clip = audiotest::Sine(2400 + 10 * i, 3, 0.01f, 44100);
        s->SetClip(clip.get());  // the source's share is the only one left
        s->loop = i % 2 == 0;
        s->Play();
        sources.push_back(s);
    }
    for (int frame = 0; frame < 60; ++frame) {
        for (size_t i = 0; i < sources.size(); ++i) {
            AudioSource* s = sources[i];
            if (!s) continue;
            if ((frame + i) % 7 == 0) s->Play();
            if ((frame + i) % 11 == 0) s->Stop();
            if ((frame + i) % 13 == 0) s->volume = 0.5f;
            if (frame == 30 && i % 5 == 0) {
                engine::Destroy(s->gameObject());
                sources[i] = nullptr;
            }
        }
        h.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    size_t playing = 0;
    for (AudioSource* s : sources) playing += s && s->isPlaying();
    EXPECT_GT(playing, 0u);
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
