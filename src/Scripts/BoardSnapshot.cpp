#include "Scripts/BoardSnapshot.h"

#include "engine/core/Random.h"
#include "engine/serialization/Json.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <type_traits>
#include <variant>

using engine::json::Json;

namespace {

/// Far more than a container holds; a larger count is not a board of ours.
constexpr size_t kMaxBeads = 2000;
/// World units: the container is about 12 wide; anything far out is not a real pose.
constexpr float kMaxCoordinate = 1000.0f;
/// One bead: kind, position 3, rotation 4 (w x y z), velocity 3, spin 3, collided,
/// seconds since the contact check, seconds of immunity left.
constexpr size_t kBeadFields = 17;

// Floats are stored as the doubles they widen to: exact, and no shortest-text search per
// number on the frame that writes.
double Num(float v) {
    return static_cast<double>(v);
}

Json BeadJson(const BeadSnapshot& b) {
    Json a = Json::array();
    a.get_ref<Json::array_t&>().reserve(kBeadFields);
    a.push_back(static_cast<int32_t>(b.kind));
    for (float v :
         {b.position.x, b.position.y, b.position.z, b.rotation.w, b.rotation.x, b.rotation.y,
          b.rotation.z, b.velocity.x, b.velocity.y, b.velocity.z, b.spin.x, b.spin.y, b.spin.z})
        a.push_back(Num(v));
    a.push_back(b.hasCollided ? 1 : 0);
    a.push_back(Num(b.sinceCollisionCheck));
    a.push_back(Num(b.acc003SecondsLeft));
    return a;
}

// The board's plain values, in the file's order: each key with its member and its range.
struct IntValue {
    int32_t BoardSnapshot::*member;
    int32_t min, max;
};
struct BoolValue {
    bool BoardSnapshot::*member;
};
struct FloatValue {
    float BoardSnapshot::*member;
    float limit;
};
struct ScalarKey {
    const char* key;
    const char* what;
    std::variant<IntValue, BoolValue, FloatValue> value;
};

namespace keys = BoardSnapshotKeys;

// Before the held bead, then after it; the random state and the beads close the file.
const std::array<ScalarKey, 2> kBeforeHeld{{
    {keys::kNext, "the next bead", IntValue{&BoardSnapshot::nextBallIndex, 0, 1000}},
    {keys::kPreview, "the preview flag", BoolValue{&BoardSnapshot::previewShown}},
}};
const std::array<ScalarKey, 7> kAfterHeld{{
    {keys::kScore, "the score", IntValue{&BoardSnapshot::score, 0, INT32_MAX}},
    {keys::kBest, "the best score", IntValue{&BoardSnapshot::bestScoreShown, 0, INT32_MAX}},
    {keys::kMergeBar, "the merge bar", IntValue{&BoardSnapshot::mergeBarCount, 0, INT32_MAX}},
    {keys::kAcc002, "the pick flag", BoolValue{&BoardSnapshot::acc002Armed}},
    {keys::kOverTimer, "the game-over timer", FloatValue{&BoardSnapshot::gameOverSeconds, 1e6f}},
    {keys::kOverCounting, "the game-over flag", BoolValue{&BoardSnapshot::gameOverCounting}},
    {keys::kDrops, "the drop count", IntValue{&BoardSnapshot::drops, 0, INT32_MAX}},
}};

struct Reader {
    std::string error;

    bool Fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }
    bool Float(const Json& v, float& out, const char* what, float limit = kMaxCoordinate) {
        if (!v.is_number()) return Fail(fmt::format("{} is not a number", what));
        out = static_cast<float>(v.get<double>());
        if (!std::isfinite(out) || std::abs(out) > limit)
            return Fail(fmt::format("{} is out of range", what));
        return true;
    }
    bool Int(const Json& v, int32_t& out, const char* what, int32_t min, int32_t max) {
        if (!v.is_number_integer()) return Fail(fmt::format("{} is not an integer", what));
        const int64_t n = v.get<int64_t>();
        if (n < min || n > max) return Fail(fmt::format("{} is out of range", what));
        out = static_cast<int32_t>(n);
        return true;
    }
    bool Bool(const Json& v, bool& out, const char* what) {
        if (!v.is_boolean()) return Fail(fmt::format("{} is not true or false", what));
        out = v.get<bool>();
        return true;
    }
    const Json* Member(const Json& o, const char* key) {
        auto it = o.find(key);
        if (it == o.end()) {
            Fail(fmt::format("\"{}\" is missing", key));
            return nullptr;
        }
        return &*it;
    }

    bool Bead(const Json& a, BeadSnapshot& b) {
        if (!a.is_array() || a.size() != kBeadFields)
            return Fail("a bead is not a list of 17 values");
        int32_t kind = 0;
        if (!Int(a[0], kind, "a bead's kind", 1, 12)) return false;
        b.kind = static_cast<BallType>(kind);
        float f[13];
        for (size_t i = 0; i < 13; ++i)
            if (!Float(a[1 + i], f[i], "a bead's pose or motion")) return false;
        b.position = {f[0], f[1], f[2]};
        b.rotation = glm::quat(f[3], f[4], f[5], f[6]);
        const float norm = glm::length(b.rotation);
        if (std::abs(norm - 1.0f) > 1e-3f)
            return Fail("a bead's rotation is not a unit quaternion");
        b.velocity = {f[7], f[8], f[9]};
        b.spin = {f[10], f[11], f[12]};
        int32_t collided = 0;
        if (!Int(a[14], collided, "a bead's contact flag", 0, 1)) return false;
        b.hasCollided = collided == 1;
        if (!Float(a[15], b.sinceCollisionCheck, "a bead's contact check", 1e9f) ||
            !Float(a[16], b.acc003SecondsLeft, "a bead's mark", 60.0f))
            return false;
        return b.acc003SecondsLeft >= 0.0f || Fail("a bead's mark is negative");
    }

    bool Held(const Json& o, BoardSnapshot& s) {
        if (o.is_null()) return true;
        if (!o.is_array() || o.size() != 2) return Fail("the held bead is not [kind, x]");
        int32_t kind = 0;
        if (!Int(o[0], kind, "the held bead's kind", 1, 12)) return false;
        s.heldKind = static_cast<BallType>(kind);
        return Float(o[1], s.heldX, "the held bead's x");
    }

    bool Scalar(const Json& o, const ScalarKey& key, BoardSnapshot& s);

    bool Board(const Json& o, BoardSnapshot& s);
};

template <size_t N>
void WriteScalars(Json& o, const BoardSnapshot& s, const std::array<ScalarKey, N>& list) {
    for (const ScalarKey& k : list)
        std::visit(
            [&](const auto& v) {
                if constexpr (std::is_same_v<std::decay_t<decltype(v)>, FloatValue>)
                    o[k.key] = Num(s.*v.member);
                else
                    o[k.key] = s.*v.member;
            },
            k.value);
}

bool Reader::Scalar(const Json& o, const ScalarKey& key, BoardSnapshot& s) {
    const Json* v = Member(o, key.key);
    if (!v) return false;
    return std::visit(
        [&](const auto& value) {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, IntValue>)
                return Int(*v, s.*value.member, key.what, value.min, value.max);
            else if constexpr (std::is_same_v<T, BoolValue>)
                return Bool(*v, s.*value.member, key.what);
            else
                return Float(*v, s.*value.member, key.what, value.limit);
        },
        key.value);
}

bool Reader::Board(const Json& o, BoardSnapshot& s) {
    for (const ScalarKey& key : kBeforeHeld)
        if (!Scalar(o, key, s)) return false;
    const Json* v = nullptr;
    if (!(v = Member(o, keys::kHeld)) || !Held(*v, s)) return false;
    for (const ScalarKey& key : kAfterHeld)
        if (!Scalar(o, key, s)) return false;
    if (!(v = Member(o, keys::kRandom)) || !v->is_string())
        return Fail("the random state is missing");
    s.randomState = v->get<std::string>();
    if (engine::Random probe; !probe.LoadState(s.randomState))
        return Fail("the random state does not read");
    if (!(v = Member(o, keys::kBeads)) || !v->is_array()) return Fail("the beads are not a list");
    if (v->size() > kMaxBeads) return Fail("too many beads");
    s.beads.resize(v->size());
    for (size_t i = 0; i < v->size(); ++i)
        if (!Bead((*v)[i], s.beads[i])) return false;
    return true;
}

}  // namespace

std::string EncodeBoardSnapshot(const BoardSnapshot& s, std::string_view appVersion) {
    Json beads = Json::array();
    beads.get_ref<Json::array_t&>().reserve(s.beads.size());
    for (const BeadSnapshot& b : s.beads) beads.push_back(BeadJson(b));
    Json o = Json::object();
    o[keys::kFormat] = BoardSnapshot::kFormat;
    o[keys::kVersion] = BoardSnapshot::kVersion;
    o[keys::kApp] = std::string(appVersion);
    WriteScalars(o, s, kBeforeHeld);
    o[keys::kHeld] = s.heldKind == BallType::None
                         ? Json(nullptr)
                         : Json::array({static_cast<int32_t>(s.heldKind), Num(s.heldX)});
    WriteScalars(o, s, kAfterHeld);
    o[keys::kRandom] = s.randomState;
    o[keys::kBeads] = std::move(beads);
    return engine::json::Dump(o);
}

std::optional<BoardSnapshot> DecodeBoardSnapshot(std::string_view text, std::string_view appVersion,
                                                 std::string* error) {
    auto fail = [&](std::string why) -> std::optional<BoardSnapshot> {
        if (error) *error = std::move(why);
        return std::nullopt;
    };
    // The parser's message quotes the bytes it read, which may be anything: not logged.
    std::optional<Json> json = engine::json::Parse(text);
    if (!json) return fail("not JSON");
    if (!json->is_object()) return fail("not a board snapshot");
    auto format = json->find(keys::kFormat);
    if (format == json->end() || *format != BoardSnapshot::kFormat)
        return fail("not a board snapshot");
    auto version = json->find(keys::kVersion);
    if (version == json->end() || *version != BoardSnapshot::kVersion)
        return fail("a snapshot of another format version");
    auto app = json->find(keys::kApp);
    if (app == json->end() || !app->is_string() || app->get<std::string>() != appVersion)
        return fail("a snapshot from another version of the game");
    BoardSnapshot s;
    Reader reader;
    if (!reader.Board(*json, s)) return fail(reader.error);
    return s;
}
