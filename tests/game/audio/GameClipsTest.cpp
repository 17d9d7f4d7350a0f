/*
 * Checks the game's sound clips as plain sample data, without playing them. GameClips hands out
 * one shared table from field name to clips, and the tests walk it for counts, lengths, levels,
 * quiet edges and a smooth loop in the music. One test then registers the clips and loads the
 * configuration, to see that its fields point at the same objects. The last writes the start of
 * each clip to disk as a WAV and checks the file's size.
 */
#include "content/audio/GameClips.h"
#include "content/data/ConfigData.h"
#include "engine/audio/WavFile.h"
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace {

using content::audio::GameClips;
using engine::AudioClip;

// Takes the magnitude, so a deep negative swing counts as much as a positive one. A clip without
// samples gives 0, which fails the lower bound on loudness.
float Peak(const AudioClip& clip) {
    float peak = 0.0f;
    for (float s : clip.data()) peak = std::max(peak, std::fabs(s));
    return peak;
}

// The biggest jump between neighbouring samples, used as the yardstick for the loop seam. It
// starts at index 1 because each sample is compared with the one before it, and fewer than two
// samples give 0.
float LargestStep(const AudioClip& clip) {
    const auto& x = clip.data();
    float step = 0.0f;
    for (size_t i = 1; i < x.size(); ++i) step = std::max(step, std::fabs(x[i] - x[i - 1]));
    return step;
}

TEST(GameClips, EveryConfigFieldHasItsClips) {
    struct Case {
        const char* field;
        size_t count;
        float minSeconds, maxSeconds;
    };
    const Case cases[] = {
        {"BGMClips", 2, 60.0f, 90.0f},   {"MergePopClips", 3, 0.1f, 0.5f},
        {"dropBallClip", 1, 0.1f, 0.5f}, {"buttonClickClip", 1, 0.03f, 0.2f},
        {"fillScClip", 1, 0.03f, 0.2f},  {"beadsMoveClip", 1, 0.05f, 0.3f},
    };
    const auto& clips = GameClips();
    // Together with the lookups below, the equal size means the table holds no field beyond those
    // listed, so a new clip field needs a row here too.
    EXPECT_EQ(clips.size(), std::size(cases));
    for (const Case& c : cases) {
        ASSERT_TRUE(clips.count(c.field)) << c.field;
        const auto& list = clips.at(c.field);
        ASSERT_EQ(list.size(), c.count) << c.field;
        for (const auto& clip : list) {
            ASSERT_NE(clip, nullptr) << c.field;
            EXPECT_GE(clip->length(), c.minSeconds) << clip->name();
            EXPECT_LE(clip->length(), c.maxSeconds) << clip->name();
        }
    }
    EXPECT_EQ(&GameClips(), &clips);  // built once
}

// Loud enough to hear, never near full scale, and no cue starts or ends on a step.
TEST(GameClips, LevelsAndEdgesAreClean) {
    for (const auto& [field, list] : GameClips()) {
        for (const auto& clip : list) {
            const bool music = field == "BGMClips";
            EXPECT_GT(Peak(*clip), 0.2f) << clip->name();
            EXPECT_LE(Peak(*clip), music ? 0.45f : 0.6f) << clip->name();
            // Music loops, so it need not begin or end in silence. Its ends are checked against
            // each other in the seam test instead.
            if (music) continue;
            EXPECT_LT(std::fabs(clip->data().front()), 1e-3f) << clip->name();
            EXPECT_EQ(clip->data().back(), 0.0f) << clip->name();
        }
    }
}

// Rendered in a circle: the step from the last sample back to the first is no bigger than
// the steps inside the loop, so the seam is inaudible.
TEST(GameClips, MusicLoopsWithoutASeam) {
    for (const auto& clip : GameClips().at("BGMClips")) {
        const auto& x = clip->data();
        // The wrap from last to first may be as large as a step the clip already contains. The
        // fixed bound below it still holds if the clip has a big jump somewhere inside, which
        // would make this comparison too generous.
        EXPECT_LE(std::fabs(x.front() - x.back()), LargestStep(*clip)) << clip->name();
        EXPECT_LT(std::fabs(x.front() - x.back()), 0.05f) << clip->name();
    }
}

TEST(GameClips, RegisteredUnderTheNamesTheAudioDataUses) {
    // Registration has to come before the lookup by name and before the configuration is loaded.
    content::audio::RegisterAudioClips();
    EXPECT_NE(engine::Resources::Load<AudioClip>("Audio/drop"), nullptr);
    std::unique_ptr<content::ConfigData> data = content::LoadConfigData();
    ASSERT_NE(data, nullptr);
    const AudioClipConfigSo& config = data->audioClips;
    EXPECT_EQ(config.BGMClips.size(), 2u);
    EXPECT_EQ(config.MergePopClips.size(), 3u);
    for (AudioClip* clip : config.BGMClips) EXPECT_NE(clip, nullptr);
    for (AudioClip* clip : config.MergePopClips) EXPECT_NE(clip, nullptr);
    for (AudioClip* clip :
         {config.dropBallClip, config.buttonClickClip, config.fillScClip, config.beadsMoveClip})
        EXPECT_NE(clip, nullptr);
    // Same address, not just equal sound: the configuration points into the table that GameClips
    // keeps and does not own a copy.
    EXPECT_EQ(config.dropBallClip, GameClips().at("dropBallClip")[0].get());
}

// For people to listen to: one second of each clip.
TEST(GameClips, WritesOneSecondOfEachForListening) {
    const std::filesystem::path dir = std::filesystem::path(BEADMERGE_TEST_OUTPUT) / "audio";
    std::filesystem::create_directories(dir);
    for (const auto& [field, list] : GameClips()) {
        for (const auto& clip : list) {
            const auto path = dir / (clip->name() + ".wav");
            ASSERT_TRUE(engine::WriteWav(path, *clip, 1.0f));
            // Clips shorter than a second are written whole. The size is a 44 byte header plus 2
            // bytes a frame, that is one 16-bit channel: 4410 frames would make 44 + 8820 = 8864
            // bytes.
            const auto frames = std::min<int64_t>(clip->sampleCount(), clip->sampleRate());
            EXPECT_EQ(std::filesystem::file_size(path), 44u + 2u * static_cast<uint64_t>(frames));
        }
    }
}

}  // namespace
