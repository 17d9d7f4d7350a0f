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
#include <future>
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

namespace {

// Samples still being made (music at boot): the length is known at once, reading waits for
// them, and samples of the wrong length are reported and heard as silence.
TEST(LateAudioClip, KnowsItsLengthAtOnceAndItsSamplesWhenTheyArrive) {
    engine::WorkerPool pool(1);
    std::promise<void> go;
    std::shared_future<void> gate = go.get_future().share();
    auto clip = engine::AudioClip::CreateLater("late", 4, 1, 1000, pool.Submit([gate] {
        gate.wait();
        return std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f};
    }));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->sampleCount(), 4);
    EXPECT_FLOAT_EQ(clip->length(), 0.004f);
    EXPECT_FALSE(clip->ready());
    go.set_value();
    EXPECT_EQ(clip->data(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
    EXPECT_TRUE(clip->ready());

    Harness h;
    auto wrong = engine::AudioClip::CreateLater(
        "short", 4, 1, 1000, pool.Submit([] { return std::vector<float>(3, 1.0f); }));
    EXPECT_EQ(wrong->data(), std::vector<float>(4, 0.0f));
    EXPECT_TRUE(h.log().Contains("3 samples arrived for 4 frames"));
}

TEST(LateAudioClip, PlaysThroughTheCallbackThreadOnceItsSamplesAreThere) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Harness h;
    ASSERT_TRUE(engine::InstallSdlAudio(h.engine()));
    engine::WorkerPool pool(1);
    std::promise<void> go;
    std::shared_future<void> gate = go.get_future().share();
    auto clip = engine::AudioClip::CreateLater("late", 4800, 1, 48000, pool.Submit([gate] {
        gate.wait();
        return std::vector<float>(4800, 0.25f);
    }));
    auto* s = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->SetClip(clip.get());
    s->Play();
    for (int i = 0; i < 10; ++i) {
        h.RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f) << "silent and in place while the samples are being made";
    go.set_value();
    bool ended = false;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline && !ended) {
        h.RunFrames(1);
        ended = !s->isPlaying();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(ended) << "played to its end once ready";
    s->SetClip(nullptr);
    h.RunFrames(2);
}

}  // namespace
