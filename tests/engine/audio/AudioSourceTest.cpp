/*
 * Plays clips through AudioSource on the null device and checks playing state and position as
 * frames are run. Each test creates a Harness first, then a source, and steps time with RunFrames,
 * so positions follow from frame counts and no sound hardware or real waiting is involved. The
 * clips are constant levels, since only their length matters here.
 */
#include "AudioTestClips.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Lifecycle.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

namespace {

using engine::AudioSource;
using engine::GameObject;
using engine::testing::Harness;

// The length of one harness frame in seconds; 30 of them make 0.5 s.
constexpr float kFrame = 1.0f / 60.0f;

// Needs a live Harness, as it creates a GameObject. Automatic play is turned off so that tests
// decide when playback starts. A null clip is allowed and leaves the source without one.
AudioSource* MakeSource(std::shared_ptr<engine::AudioClip> clip, bool loop = false) {
    auto* s = GameObject::Create("speaker")->AddComponent<AudioSource>();
    s->playOnAwake = false;
    s->loop = loop;
    s->SetClip(clip.get());  // the source keeps its own share
    return s;
}

TEST(AudioSource, EngineStartsWithTheNullDevice) {
    Harness h;
    EXPECT_NE(dynamic_cast<engine::NullAudioDevice*>(&h.engine().audio()), nullptr);
}

TEST(AudioSource, NullDeviceAdvancesTimeByFrameTime) {
    Harness h;
    AudioSource* s = MakeSource(audiotest::Level(2.0f));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    h.RunFrames(30);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 30 * kFrame, 1e-4f);
}

TEST(AudioSource, PlaybackIgnoresTimeScale) {
    Harness h;
    engine::Time::SetTimeScale(0.25f);
    AudioSource* s = MakeSource(audiotest::Level(2.0f));
    s->Play();
    h.RunFrames(60);
    // 60 frames are one second of real time; had the scale of 0.25 applied, this would read 0.25.
    EXPECT_NEAR(s->time(), 1.0f, 1e-3f);
}

TEST(AudioSource, OneShotStopsAtItsEnd) {
    Harness h;
    AudioSource* s = MakeSource(audiotest::Level(0.3f));
    s->Play();
    // 17 frames are 0.283 s, just short of the 0.3 s clip; the two more below reach 0.317 s and
    // pass its end.
    h.RunFrames(17);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_GT(s->time(), 0.25f);
    h.RunFrames(2);
    EXPECT_FALSE(s->isPlaying());
    // Running out rewinds the source, so the time reads 0 and not the clip's length.
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST(AudioSource, LoopWrapsAndKeepsPlaying) {
    Harness h;
    AudioSource* s = MakeSource(audiotest::Level(0.5f), true);
    s->Play();
    h.RunFrames(45);  // 0.75 s: once round and half way again
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25f, 1e-3f);
}

TEST(AudioSource, PauseKeepsThePlaceStopForgetsIt) {
    Harness h;
    AudioSource* s = MakeSource(audiotest::Level(2.0f));
    s->Play();
    h.RunFrames(30);
    s->Pause();
    // Half a second passes while paused and must not count: the time stays at 0.5 and resumes from
    // there.
    h.RunFrames(30);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 1e-3f);
    s->UnPause();
    h.RunFrames(30);
    EXPECT_NEAR(s->time(), 1.0f, 1e-3f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    s->UnPause();  // nothing is paused
    h.RunFrames(5);
    EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSource, PlayRestartsFromTheBeginning) {
    Harness h;
    AudioSource* s = MakeSource(audiotest::Level(2.0f));
    s->Play();
    h.RunFrames(30);
    // Play on a source that is already playing starts over; it is neither ignored nor treated as a
    // resume.
    s->Play();
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    h.RunFrames(6);
    EXPECT_NEAR(s->time(), 0.1f, 1e-3f);
}

TEST(AudioSource, NewClipStopsPlayback) {
    Harness h;
    AudioSource* s = MakeSource(audiotest::Level(2.0f));
    s->Play();
    h.RunFrames(3);
    auto other = audiotest::Level(1.0f);
    s->SetClip(other.get());
    EXPECT_FALSE(s->isPlaying());
    s->SetClip(nullptr);
    // Changing the clip leaves nothing paused behind, so UnPause has nothing to resume.
    s->UnPause();
    EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSource, PlayWithoutClipLogsAndDoesNothing) {
    Harness h;
    AudioSource* s = MakeSource(nullptr);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    // The message names the GameObject, so this text depends on the name given in MakeSource.
    EXPECT_EQ(h.log().Count("AudioSource on 'speaker': Play without a clip"), 1);
}

TEST(AudioSource, PlayOnAwakeStartsOnEnableAndDeactivatingStops) {
    Harness h;
    // Built by hand and not with MakeSource, because playOnAwake has to keep its default here.
    GameObject* go = GameObject::Create("speaker");
    auto* s = go->AddComponent<AudioSource>();  // no clip yet: nothing to play, no log
    EXPECT_FALSE(s->isPlaying());
    auto clip = audiotest::Level(2.0f);
    s->SetClip(clip.get());
    // Switching the object off and on enables the source a second time, now with a clip, and that
    // starts it.
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(s->isPlaying());
    h.RunFrames(10);
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    // Covers the whole test: enabling without a clip must stay silent in the log, unlike an
    // explicit Play.
    EXPECT_TRUE(h.log().Records().empty());
}

TEST(AudioSource, SeekWhilePlayingContinuesFromThere) {
    Harness h;
    AudioSource* s = MakeSource(audiotest::Level(2.0f));
    s->Play();
    s->SetTime(1.5f);
    h.RunFrames(6);
    // 1.5 s plus 6 frames of 1/60 s gives 1.6.
    EXPECT_NEAR(s->time(), 1.6f, 1e-3f);
    s->SetTime(9.0f);  // clamped to the end: the next frame ends it
    h.RunFrames(1);
    EXPECT_FALSE(s->isPlaying());
}

TEST(AudioSource, DestroyedSourceLeavesTheDevice) {
    Harness h;
    AudioSource* s = MakeSource(audiotest::Level(2.0f));
    s->Play();
    h.RunFrames(1);
    EXPECT_EQ(engine::AudioDevice::Current()->playingCount(), 1u);
    engine::Destroy(s->gameObject());
    // Frames are run before counting, so the test does not require the voice to be gone the moment
    // Destroy returns.
    h.RunFrames(2);
    EXPECT_EQ(engine::AudioDevice::Current()->playingCount(), 0u);
}

}  // namespace
