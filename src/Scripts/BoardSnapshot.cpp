#include "Scripts/BoardSnapshot.h"

#include "engine/core/Random.h"
#include "engine/serialization/Json.h"
#include "engine/serialization/JsonWriter.h"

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
        // Null means an empty hand: heldKind and heldX keep their defaults, None and 0.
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

using engine::json::JsonWriter;

// The members and the random state, then each bead's 17 values.
constexpr size_t kFixedBytes = 7200;
constexpr size_t kBeadBytes = kBeadFields * 20;

void WriteBead(JsonWriter& w, const BeadSnapshot& b) {
    w.Raw('[');
    w.Int(static_cast<int32_t>(b.kind));
    for (float v :
         {b.position.x, b.position.y, b.position.z, b.rotation.w, b.rotation.x, b.rotation.y,
          b.rotation.z, b.velocity.x, b.velocity.y, b.velocity.z, b.spin.x, b.spin.y, b.spin.z}) {
        w.Raw(',');
        w.Float(v);
    }
    w.Raw(',');
    w.Int(b.hasCollided ? 1 : 0);
    w.Raw(',');
    w.Float(b.sinceCollisionCheck);
    w.Raw(',');
    w.Float(b.acc003SecondsLeft);
    w.Raw(']');
}

template <size_t N>
void WriteScalars(JsonWriter& w, const BoardSnapshot& s, const std::array<ScalarKey, N>& list) {
    for (const ScalarKey& k : list) {
        w.Key(k.key);
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, FloatValue>)
                    w.Float(s.*v.member);
                else if constexpr (std::is_same_v<T, BoolValue>)
                    w.Bool(s.*v.member);
                else
                    w.Int(s.*v.member);
            },
            k.value);
    }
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
    JsonWriter w(kFixedBytes + s.beads.size() * kBeadBytes);
    w.Key(keys::kFormat);
    w.String(BoardSnapshot::kFormat);
    w.Key(keys::kVersion);
    w.Int(BoardSnapshot::kVersion);
    w.Key(keys::kApp);
    w.String(appVersion);
    WriteScalars(w, s, kBeforeHeld);
    w.Key(keys::kHeld);
    if (s.heldKind == BallType::None) {
        w.Null();
    } else {
        w.Raw('[');
        w.Int(static_cast<int32_t>(s.heldKind));
        w.Raw(',');
        w.Float(s.heldX);
        w.Raw(']');
    }
    WriteScalars(w, s, kAfterHeld);
    w.Key(keys::kRandom);
    w.String(s.randomState);
    w.Key(keys::kBeads);
    w.Raw('[');
    for (size_t i = 0; i < s.beads.size(); ++i) {
        if (i) w.Raw(',');
        WriteBead(w, s.beads[i]);
    }
    w.Raw(']');
    return w.Take();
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
