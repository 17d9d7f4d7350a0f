#include "content/data/ConfigData.h"

#include "Scripts/BoosterIds.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Prefab.h"

#include <stdexcept>

namespace content {

namespace {

using json = engine::json::Json;

/// A problem in one data file; the loader turns it into the one log line.
struct DataError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Counts references to assets that are not registered, for one summary line.
struct AssetResolver {
    int missing = 0;
    std::string firstMissing;

    // An empty path means that no asset is wanted and is not counted; an unregistered one gives
    // null and is. The count is of references, so one missing path named by two entries counts
    // twice.
    template <class T>
    T* Resolve(const std::string& path) {
        T* asset = engine::Resources::Load<T>(path);
        if (!asset && !path.empty()) {
            if (missing++ == 0) firstMissing = path;
        }
        return asset;
    }
};

// Returns whatever JSON the file holds, object or not; Member refuses a wrong root when the reader
// asks for its first key.
json ReadJson(const std::filesystem::path& file) {
    engine::json::FileRead read = engine::json::ReadFile(file, kDataFileLimits);
    switch (read.status) {
        case engine::json::FileRead::Status::Ok:
            return std::move(*read.value);
        case engine::json::FileRead::Status::Missing:
            throw DataError("cannot be opened");
        case engine::json::FileRead::Status::Refused:
            throw DataError("cannot be used: " + read.message);
        default:
            throw DataError("is not valid JSON: " + read.message);
    }
}

// The reference points into the parsed file, which lives until the reader for that file returns,
// so readers copy out what they keep.
const json& Member(const json& object, const std::string& key) {
    if (!object.is_object()) throw DataError("expected an object around \"" + key + "\"");
    auto it = object.find(key);
    if (it == object.end()) throw DataError("misses \"" + key + "\"");
    return *it;
}

std::string Text(const json& object, const std::string& key) {
    const json& v = Member(object, key);
    if (!v.is_string()) throw DataError("\"" + key + "\" must be a string");
    return v.get<std::string>();
}

// The test is on how the number is written: 5 passes, 5.0 is refused.
int32_t Int(const json& object, const std::string& key) {
    const json& v = Member(object, key);
    if (!v.is_number_integer()) throw DataError("\"" + key + "\" must be a whole number");
    return v.get<int32_t>();
}

int32_t IntKey(const std::string& key) {
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(key, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (used != key.size() || key.empty())
        throw DataError("key \"" + key + "\" must be a whole number");
    return value;
}

const json& ObjectOf(const json& object, const std::string& key) {
    const json& v = Member(object, key);
    if (!v.is_object()) throw DataError("\"" + key + "\" must be an object");
    return v;
}

const json& ArrayOf(const json& object, const std::string& key) {
    const json& v = Member(object, key);
    if (!v.is_array()) throw DataError("\"" + key + "\" must be a list");
    return v;
}

void ReadAudioClips(const json& j, AudioClipConfigSo& out, AssetResolver& assets) {
    for (const json& name : ArrayOf(j, "BGMClips"))
        out.BGMClips.push_back(assets.Resolve<engine::AudioClip>(name.get<std::string>()));
    for (const json& name : ArrayOf(j, "MergePopClips"))
        out.MergePopClips.push_back(assets.Resolve<engine::AudioClip>(name.get<std::string>()));
    if (out.BGMClips.empty() || out.MergePopClips.empty())
        throw DataError("BGMClips and MergePopClips must not be empty");
    out.dropBallClip = assets.Resolve<engine::AudioClip>(Text(j, "dropBallClip"));
    out.buttonClickClip = assets.Resolve<engine::AudioClip>(Text(j, "buttonClickClip"));
    out.fillScClip = assets.Resolve<engine::AudioClip>(Text(j, "fillScClip"));
    out.beadsMoveClip = assets.Resolve<engine::AudioClip>(Text(j, "beadsMoveClip"));
}

void ReadRewards(const json& j, InGameRewardSo& out) {
    for (const auto& [kind, points] : ObjectOf(j, "rewardsDic").items()) {
        int32_t k = IntKey(kind);
        if (k < 1 || k > 12)
            throw DataError("rewardsDic names bead kind " + kind + ", outside 1..12");
        if (!points.is_number_integer()) throw DataError("rewardsDic points must be whole numbers");
        out.rewardsDic[static_cast<BallType>(k)] = points.get<int32_t>();
    }
}

void ReadBracelets(const json& j, SCMeshMatConfigSo& out,
                   std::map<std::string, std::vector<int>>& beads, AssetResolver& assets) {
    const json& dic = ObjectOf(j, "SCMeshMatDic");
    for (size_t id = 1; id <= dic.size(); ++id) {  // ids run 1..count without gaps
        std::string key = std::to_string(id);
        const json& b = ObjectOf(dic, key);
        SCObject sc;
        sc.Name = Text(b, "Name");
        sc.RequireExp = Int(b, "RequireExp");
        if (sc.RequireExp <= 0) throw DataError("bracelet " + key + " needs a positive RequireExp");
        sc.Mesh = assets.Resolve<engine::Mesh>(Text(b, "Mesh"));
        sc.MatTex = assets.Resolve<engine::Texture>(Text(b, "MatTex"));
        sc.SCSprite = assets.Resolve<engine::Sprite>(Text(b, "SCSprite"));
        for (const json& kind : ArrayOf(b, "beads")) {
            // A fraction or a huge number would narrow to int with undefined results.
            if (!kind.is_number_integer())
                throw DataError("bracelet " + key + " beads must be whole numbers");
            beads[key].push_back(kind.get<int>());
        }
        out.SCMeshMatDic.emplace(key, std::move(sc));
    }
}

void ReadDiyBalls(const json& j, DiyBallConfigSo& out, AssetResolver& assets) {
    // Unlike the bracelet ids, these may have gaps and need not start at 1.
    for (const auto& [id, b] : ObjectOf(j, "DiyBallObjects").items()) {
        DiyBallObject ball;
        ball.ballName = Text(b, "ballName");
        ball.ballSprite = assets.Resolve<engine::Sprite>(Text(b, "ballSprite"));
        ball.prefab3D = assets.Resolve<engine::Prefab>(Text(b, "prefab3D"));
        out.DiyBallObjects.emplace(IntKey(id), std::move(ball));
    }
}

void ReadBoosters(const json& j, BoosterConfigSo& out, AssetResolver& assets) {
    for (const json& b : ArrayOf(j, "boosterConfigObjects")) {
        BoosterConfigObject booster;
        booster.id = Text(b, "id");
        // A row for an id the record has no count for would sell nothing.
        if (!BoosterIds::IsBoosterId(booster.id))
            throw DataError("unknown booster id \"" + booster.id + "\"");
        booster.boosterName = Text(b, "boosterName");
        booster.desc = Text(b, "desc");
        booster.price = Int(b, "price");
        booster.accSprite = assets.Resolve<engine::Sprite>(Text(b, "accSprite"));
        out.boosterConfigObjects.push_back(std::move(booster));
    }
}

// Names must match exactly. A new RewardType has to be listed here before the data can use it.
RewardType RewardTypeNamed(const std::string& name) {
    static const std::map<std::string, RewardType> names{{"BallCoin", RewardType::BallCoin},
                                                         {"AccItem01", RewardType::AccItem01},
                                                         {"AccItem02", RewardType::AccItem02},
                                                         {"AccItem03", RewardType::AccItem03}};
    auto it = names.find(name);
    if (it == names.end()) throw DataError("unknown rewardType \"" + name + "\"");
    return it->second;
}

void ReadProgressBar(const json& j, ProgressBarRewardSo& out) {
    for (const json& r : ArrayOf(j, "progressBarRewards"))
        out.progressBarRewards.push_back(
            {RewardTypeNamed(Text(r, "rewardType")), Int(r, "rewardAmount")});
}

}  // namespace

std::unique_ptr<ConfigData> LoadConfigData(const std::filesystem::path& directory) {
    auto data = std::make_unique<ConfigData>();
    AssetResolver assets;
    std::string file;
    auto read = [&](const char* name, auto&& fill) {
        file = name;
        fill(ReadJson(directory / name));
    };
    try {
        read("audio_clips.json",
             [&](const json& j) { ReadAudioClips(j, data->audioClips, assets); });
        read("ingame_reward.json", [&](const json& j) { ReadRewards(j, data->inGameRewards); });
        read("bracelets.json", [&](const json& j) {
            ReadBracelets(j, data->bracelets, data->braceletBeads, assets);
        });
        read("diy_balls.json", [&](const json& j) { ReadDiyBalls(j, data->diyBalls, assets); });
        read("boosters.json", [&](const json& j) { ReadBoosters(j, data->boosters, assets); });
        read("progress_bar_rewards.json",
             [&](const json& j) { ReadProgressBar(j, data->progressBarRewards); });
    } catch (const std::exception& e) {  // DataError, and nlohmann's type errors on odd values
        engine::Log::Error("content: data file {} {}", (directory / file).string(), e.what());
        return nullptr;
    }
    if (assets.missing > 0)
        engine::Log::Warning("content: {} asset references are not registered (first: {})",
                             assets.missing, assets.firstMissing);
    return data;
}

}  // namespace content
