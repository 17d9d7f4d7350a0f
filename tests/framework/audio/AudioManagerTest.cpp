/*
 * Exercises the audio manager against a simulated engine: which objects it builds, how one-shot
 * sounds take and return pooled objects, how volume and mute reach the sources, and how music
 * fades. The fixture builds a root object and runs Init by hand; each test then calls the manager,
 * advances time through the harness, and reads the resulting sources directly from the
 * controllers' children. Time moves only when a test runs frames, so checks made right after a
 * call see its immediate effect. Pool children keep their creation order, which is what lets tests
 * address a sound by index.
 */
#include "Frame/02_Manager/08_Audio/AudioManager.h"
#include "Frame/GameRoot/GameRoot.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Prefab.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using VeskStudio::Frame::_02_Manager::AudioManager;

// Mono at 1000 samples a second, so 2.5 s becomes 2500 samples. The tests hand the manager the raw
// pointer, so the returned shared_ptr has to be held for as long as the clip is in use.
std::shared_ptr<AudioClip> ClipOf(float seconds) {
    const int rate = 1000;
    std::vector<float> samples(static_cast<size_t>(seconds * rate), 0.1f);
    return AudioClip::Create("clip", std::move(samples), 1, rate);
}

std::vector<std::string> ChildNames(const GameObject* go) {
    std::vector<std::string> names;
    for (const auto& child : go->children()) names.push_back(child->name);
    return names;
}

class AudioManagerTest : public ::testing::Test {
  protected:
    // Members are initialised before this body runs, so the harness and both clips already exist
    // when the first object is created.
    AudioManagerTest() {
        root = GameObject::Create("GameRoot");
        manager = root->AddComponent<AudioManager>();
        manager->Init();
    }

    GameObject* pool2D() const { return manager->sound2D.Get(); }
    GameObject* pool3D() const { return manager->sound3D.Get(); }
    // The index is not checked and follows creation order, freed objects included; callers need to
    // have played enough sounds for it to exist.
    AudioSource* SourceOf(GameObject* pool, int index) const {
        return pool->children()[static_cast<size_t>(index)]->GetComponent<AudioSource>();
    }

    engine::testing::Harness h;
    GameObject* root = nullptr;
    AudioManager* manager = nullptr;
    std::shared_ptr<AudioClip> shortClip = ClipOf(0.3f);
    std::shared_ptr<AudioClip> longClip = ClipOf(2.5f);
};

TEST_F(AudioManagerTest, InitPublishesInstanceAndBuildsTheControllersInOrder) {
    EXPECT_EQ(AudioManager::Instance.Get(), manager);
    EXPECT_EQ(ChildNames(root),
              (std::vector<std::string>{"BGMController", "SoundController", "BGSController",
                                        "MSController", "VoiceController"}));
    EXPECT_EQ(ChildNames(manager->soundController.Get()),
              (std::vector<std::string>{"soundPool2D", "soundPool3D"}));
    // One row per controller that carries its own source; loop is the expected setting, true for
    // the two background channels and false for voice.
    struct Expect {
        AudioSource* source;
        GameObject* owner;
        bool loop;
    };
    for (Expect e :
         {Expect{manager->BgmAudioSource(), manager->bgmController.Get(), true},
          Expect{manager->bgsAudioSource.Get(), manager->bgsController.Get(), true},
          Expect{manager->voiceAudioSource.Get(), manager->voiceController.Get(), false}}) {
        // ASSERT leaves the test here, so a missing source is not dereferenced below.
        ASSERT_NE(e.source, nullptr);
        EXPECT_EQ(e.source->gameObject(), e.owner);
        EXPECT_FALSE(e.source->playOnAwake);
        EXPECT_EQ(e.source->loop, e.loop);
    }
    // This controller starts without a source or children; PlayMS later gives it a child that
    // carries the source.
    EXPECT_EQ(manager->msController->GetComponent<AudioSource>(), nullptr);
    EXPECT_TRUE(manager->msController->children().empty());
}

// Uses no fixture, because the fixture would call Init itself; here the pools can exist only if
// the boot did it.
TEST(AudioManagerStartUp, GameRootInitialisesItWithTheOtherManagers) {
    engine::testing::Harness h;
    engine::Prefab boot{"GameRoot", [](GameObject& go) {
                            go.AddComponent<VeskStudio::Frame::GameRoot>();
                            go.AddComponent<AudioManager>();
                        }};
    GameObject* root = engine::Instantiate(boot);
    ASSERT_TRUE(AudioManager::Instance);
    EXPECT_EQ(AudioManager::Instance->gameObject(), root);
    EXPECT_NE(root->Find("SoundController/soundPool2D"), nullptr);
}

TEST_F(AudioManagerTest, TwoSoundsInOneFrameTakeTwoPooledObjects) {
    manager->PlaySound(shortClip.get());
    // The first object is still playing, so the pool has to create a second one and cannot hand
    // the first out again.
    manager->PlaySound(shortClip.get());
    ASSERT_EQ(ChildNames(pool2D()), (std::vector<std::string>{"soundClip2D", "soundClip2D"}));
    EXPECT_TRUE(SourceOf(pool2D(), 0)->isPlaying());
    EXPECT_TRUE(SourceOf(pool2D(), 1)->isPlaying());
    EXPECT_EQ(manager->sound2DAudiosourceList.size(), 2u);

    h.RunFor(1.1f);  // both freed; the next sounds reuse them, first child first
    manager->PlaySound(shortClip.get());
    EXPECT_TRUE(pool2D()->children()[0]->activeSelf());
    EXPECT_FALSE(pool2D()->children()[1]->activeSelf());
    EXPECT_EQ(pool2D()->children().size(), 2u);
    EXPECT_EQ(manager->sound2DAudiosourceList.size(), 2u);  // each source listed once
}

// Freed at the first check after the clip has ended: the checks are 1 s apart from the start.
TEST_F(AudioManagerTest, PooledObjectIsFreedAtTheFirstCheckAfterItsClipEnds) {
    // Checks fall at 1, 2 and 3 s. A 0.3 s clip has ended by the first, so it is freed at 1 s; a
    // 2.5 s clip is still playing at 1 and 2 s and goes at 3 s.
    struct Case {
        float clipSeconds;
        float freedAt;
    };
    for (Case c : {Case{0.3f, 1.0f}, Case{2.5f, 3.0f}}) {
        auto clip = ClipOf(c.clipSeconds);
        manager->PlaySound(clip.get());
        // The second case reuses the object freed by the first, so the pool holds a single child
        // and back() is the sound just played.
        GameObject* object = pool2D()->children().back().get();
        // Looks 0.05 s before the expected check and, after the next run, 0.05 s behind it, which
        // pins the release to that check.
        h.RunFor(c.freedAt - 0.05f);
        EXPECT_TRUE(object->activeSelf()) << c.clipSeconds;
        h.RunFor(0.1f);
        EXPECT_FALSE(object->activeSelf()) << c.clipSeconds;
    }
}

TEST_F(AudioManagerTest, SoundVolumeZeroStillPlaysAndSwitchingBackReappliesToEverySource) {
    manager->SetSOUNDVolume(0.0f);
    manager->PlaySound(shortClip.get());
    manager->PlaySound(longClip.get());
    manager->Play3DSound(shortClip.get(), glm::vec3(1, 2, 3));
    ASSERT_EQ(pool2D()->children().size(), 2u);
    EXPECT_TRUE(SourceOf(pool2D(), 0)->isPlaying());
    EXPECT_FLOAT_EQ(SourceOf(pool2D(), 0)->volume, 0.0f);
    // At 1.5 s the 0.3 s sounds were freed at the 1 s check while the 2.5 s one still plays, so
    // the next setter has to reach inactive and active sources alike.
    h.RunFor(1.5f);  // the short ones are back in their pools
    manager->SetSOUNDVolume(1.0f);
    EXPECT_FLOAT_EQ(SourceOf(pool2D(), 0)->volume, 1.0f);
    EXPECT_FLOAT_EQ(SourceOf(pool2D(), 1)->volume, 1.0f);
    EXPECT_FLOAT_EQ(SourceOf(pool3D(), 0)->volume, 1.0f);
}

// A setter given the value it already holds must not touch any source: each source here is
// set by hand to a marker the setter would overwrite.
TEST_F(AudioManagerTest, WritingTheSameValueTouchesNothing) {
    manager->PlaySound(shortClip.get());
    manager->PlayMS(shortClip.get());
    AudioSource* bgm = manager->BgmAudioSource();
    AudioSource* sound = SourceOf(pool2D(), 0);
    AudioSource* ms = manager->msController->children()[0]->GetComponent<AudioSource>();
    // Makes 0 the value already held, so the repeated call below counts as unchanged. The other
    // setters are given the values the manager starts with.
    manager->SetBGMVolume(0.0f);
    for (AudioSource* s : {bgm, sound, ms}) {
        // 0.7 and true differ from everything the setters below would write (0 or 1, and false),
        // so one stray write shows up.
        s->volume = 0.7f;
        s->mute = true;
    }
    manager->SetBGMVolume(0.0f);
    manager->SetGlobalVolume(1.0f);
    manager->SetSOUNDVolume(1.0f);
    manager->SetMSVolume(1.0f);
    manager->SetBGSVolume(1.0f);
    manager->SetVOICEVolume(1.0f);
    manager->SetIsMute(false);
    manager->SetSoundIsMute(false);
    for (AudioSource* s : {bgm, sound, ms}) {
        EXPECT_FLOAT_EQ(s->volume, 0.7f);
        EXPECT_TRUE(s->mute);
    }
}

// A source's volume is channel times global: music 0.5 x 0.5 = 0.25, MS 0.8 x 0.5 = 0.4, and
// channels left at 1 end at 0.5.
TEST_F(AudioManagerTest, GlobalVolumeMultipliesEveryChannel) {
    manager->PlaySound(shortClip.get());
    manager->PlayMS(shortClip.get());
    manager->SetBGMVolume(0.5f);
    manager->SetMSVolume(0.8f);
    manager->SetGlobalVolume(0.5f);
    EXPECT_FLOAT_EQ(manager->BgmAudioSource()->volume, 0.25f);
    EXPECT_FLOAT_EQ(SourceOf(pool2D(), 0)->volume, 0.5f);
    EXPECT_FLOAT_EQ(manager->msController->children()[0]->GetComponent<AudioSource>()->volume,
                    0.4f);
    EXPECT_FLOAT_EQ(manager->bgsAudioSource->volume, 0.5f);
    EXPECT_FLOAT_EQ(manager->voiceAudioSource->volume, 0.5f);
    manager->PlaySound(longClip.get());  // a new one-shot gets channel x global as well
    EXPECT_FLOAT_EQ(SourceOf(pool2D(), 1)->volume, 0.5f);
}

TEST_F(AudioManagerTest, PlayBGMRestartsAPlayingClip) {
    manager->PlayBGM(longClip.get(), true);
    h.RunFor(1.0f);
    // The tolerance of 0.02 s is a little more than one frame at 60 frames a second.
    EXPECT_NEAR(manager->BgmAudioSource()->time(), 1.0f, 0.02f);
    manager->PlayBGM(longClip.get(), true);
    // Read without running a frame, so the restart has to happen inside the call.
    EXPECT_FLOAT_EQ(manager->BgmAudioSource()->time(), 0.0f);
    h.RunFor(0.5f);
    EXPECT_TRUE(manager->BgmAudioSource()->isPlaying());
    EXPECT_NEAR(manager->BgmAudioSource()->time(), 0.5f, 0.02f);
}

TEST_F(AudioManagerTest, PauseAndUnPauseBGMKeepThePlaceButStopClearsTheClip) {
    manager->PlayBGM(longClip.get(), false);
    h.RunFor(0.5f);
    manager->PauseBGM();
    h.RunFor(0.5f);
    manager->UnPauseBGM();
    h.RunFor(0.5f);
    // 0.5 s before the pause plus 0.5 s after it. Counting the paused time would give 1.5, and a
    // restart on UnPauseBGM would give 0.5.
    EXPECT_NEAR(manager->BgmAudioSource()->time(), 1.0f, 0.02f);
    manager->StopBGM();
    EXPECT_EQ(manager->BgmAudioSource()->clip(), nullptr);
    // StopBGM dropped the clip, so there is nothing left for UnPauseBGM to resume.
    manager->UnPauseBGM();
    h.RunFor(0.5f);
    EXPECT_FALSE(manager->BgmAudioSource()->isPlaying());
}

TEST_F(AudioManagerTest, StopBGSStopsOnlyTheBackgroundSound) {
    manager->PlayBGM(longClip.get(), true);
    manager->PlayBGS(longClip.get(), true);
    h.RunFor(0.2f);
    manager->StopBGS();
    EXPECT_TRUE(manager->BgmAudioSource()->isPlaying());
    EXPECT_FALSE(manager->bgsAudioSource->isPlaying());
    EXPECT_EQ(manager->bgsAudioSource->clip(), nullptr);
}

TEST_F(AudioManagerTest, SoundMuteAppliesToSoundsStartedLater) {
    manager->PlaySound(longClip.get());
    manager->SetSoundIsMute(true);
    EXPECT_TRUE(SourceOf(pool2D(), 0)->mute);
    // Started after the switch was set: each new source has to take the mute state when it is set
    // up, not only when the setter runs.
    manager->PlaySound(shortClip.get());
    manager->Play3DSound(shortClip.get(), glm::vec3(0.0f));
    manager->PlayMS(shortClip.get());
    EXPECT_TRUE(SourceOf(pool2D(), 1)->mute);
    EXPECT_TRUE(SourceOf(pool3D(), 0)->mute);
    EXPECT_TRUE(manager->msController->children()[0]->GetComponent<AudioSource>()->mute);
    EXPECT_FALSE(manager->BgmAudioSource()->mute);  // music has its own switch
    manager->SetIsMute(true);
    EXPECT_TRUE(manager->BgmAudioSource()->mute);
    EXPECT_TRUE(manager->bgsAudioSource->mute);
    EXPECT_TRUE(manager->voiceAudioSource->mute);
    manager->SetSoundIsMute(false);
    // SetIsMute(true) is still in force here, so that switch does not hold this sound muted.
    EXPECT_FALSE(SourceOf(pool2D(), 1)->mute);
}

TEST_F(AudioManagerTest, ThreeDSoundSitsAtItsTargetAndReturnsToTheOrigin) {
    GameObject* target = GameObject::Create("bead");
    target->transform()->SetPosition({2.0f, -1.0f, 0.5f});
    manager->Play3DSound(shortClip.get(), target);
    ASSERT_EQ(ChildNames(pool3D()), std::vector<std::string>{"soundClip3D"});
    GameObject* object = pool3D()->children()[0].get();
    EXPECT_EQ(object->transform()->localPosition(), glm::vec3(2.0f, -1.0f, 0.5f));
    EXPECT_FLOAT_EQ(object->GetComponent<AudioSource>()->spatialBlend, 1.0f);
    EXPECT_EQ(manager->sound3DAudiosourceList.size(), 1u);
    h.RunFor(1.1f);
    EXPECT_FALSE(object->activeSelf());
    // Freeing has to undo the position, or the pooled object would keep the last target's place
    // while it waits for reuse.
    EXPECT_EQ(object->transform()->localPosition(), glm::vec3(0.0f));
}

TEST_F(AudioManagerTest, PlaySoundNullLeavesPoolsAndLogUnchanged) {
    manager->PlaySound(nullptr);
    // Two frames are run so that work put off to a later frame would show up too.
    h.RunFrames(2);
    EXPECT_TRUE(pool2D()->children().empty());
    EXPECT_TRUE(manager->sound2DAudiosourceList.empty());
    EXPECT_TRUE(h.log().Records().empty());
}

TEST_F(AudioManagerTest, BadInputLogsOneExactLine) {
    auto clip = shortClip.get();
    struct Case {
        const char* call;
        std::function<void()> run;
        const char* text;
    };
    // Messages are compared whole, so a change to a logged text needs the same change here. The
    // two kinds of null in Play3DSound have separate texts: a null clip with a valid target, and a
    // valid clip with a null target.
    const Case cases[] = {
        {"PlayBGM", [&] { manager->PlayBGM(nullptr, true); }, "Clip 资源为Null"},
        {"Play3DSound target", [&] { manager->Play3DSound(nullptr, root); },
         "VeskFramewrok:要播放的SoundClip为null"},
        {"Play3DSound position", [&] { manager->Play3DSound(nullptr, glm::vec3(0.0f)); },
         "VeskFramewrok:要播放的SoundClip为null"},
        {"Play3DSound null target", [&] { manager->Play3DSound(clip, nullptr); },
         "VeskFramewrok:要播放的位置(target)为null"},
        {"PlayBGS", [&] { manager->PlayBGS(nullptr, true); }, "VeskFramework: 要播放的clip为null"},
        {"PlayMS", [&] { manager->PlayMS(nullptr); }, "VeskFramework: 要播放的clip为null"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so the count of one belongs to this call alone.
        h.log().Clear();
        c.run();
        ASSERT_EQ(h.log().Records().size(), 1u) << c.call;
        EXPECT_EQ(h.log().Records()[0].message, c.text) << c.call;
    }
    EXPECT_TRUE(pool3D()->children().empty());
    EXPECT_TRUE(manager->msController->children().empty());
    EXPECT_FALSE(manager->BgmAudioSource()->isPlaying());
}

TEST_F(AudioManagerTest, FadeInAtOnceAndFadeOutBeforeTheClipEnds) {
    auto clip = ClipOf(4.0f);
    // Timeline for the 4 s clip: volume rises over 0 to 1 s, stays at 1 until 3 s, and falls over
    // 3 to 4 s. The samples below land at 0, 0.5, 1.5, 3.5 and 4.1 s.
    manager->PlayBGMWithFade(clip.get(), 1.0f, 1.0f, 1.0f, 0.0f, false);
    EXPECT_FLOAT_EQ(manager->BGMVolume(), 0.0f);
    EXPECT_TRUE(manager->BgmAudioSource()->isPlaying());
    h.RunFor(0.5f);
    EXPECT_NEAR(manager->BGMVolume(), 0.5f, 0.05f);
    // Global volume is 1, so the source carries the channel volume unchanged; the fade has to
    // write through to it.
    EXPECT_FLOAT_EQ(manager->BgmAudioSource()->volume, manager->BGMVolume());
    h.RunFor(1.0f);
    EXPECT_FLOAT_EQ(manager->BGMVolume(), 1.0f);
    h.RunFor(2.0f);  // 3.5 s: half way through the fade-out that began at 3 s
    EXPECT_NEAR(manager->BGMVolume(), 0.5f, 0.05f);
    h.RunFor(0.6f);
    EXPECT_FLOAT_EQ(manager->BGMVolume(), 0.0f);
}

TEST_F(AudioManagerTest, FadeOutWaitsInRealTime) {
    engine::Time::SetTimeScale(0.5f);
    auto clip = ClipOf(2.0f);
    manager->SetBGMVolume(1.0f);
    // The fade-out is due 1 s before the end of the 2 s clip. At half speed, a wait on scaled time
    // would last 2 s of real time instead of 1 s.
    manager->PlayBGMWithFade(clip.get(), 0.0f, 1.0f, 1.0f, 0.0f, false);
    h.RunFor(0.9f);
    EXPECT_FLOAT_EQ(manager->BGMVolume(), 0.0f);  // set to 0 by the start; nothing faded yet
    // The channel sits at 0, where a fade-out could not be seen, so it is raised by hand before
    // the fade begins.
    manager->SetBGMVolume(1.0f);
    h.RunFor(0.2f);  // real 1.1 s: the fade-out runs, on scaled frame time
    EXPECT_LT(manager->BGMVolume(), 1.0f);
    // About 0.1 s of real time has passed in the fade, which is 0.05 s scaled, so the volume is
    // near 0.95; on unscaled time it would be near 0.9.
    EXPECT_GT(manager->BGMVolume(), 0.9f);
}

}  // namespace
