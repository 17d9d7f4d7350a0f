#include "engine/serialization/Json.h"
#include "engine/serialization/JsonWriter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <limits>
#include <random>

namespace {

using engine::json::Json;

TEST(Json, WritesCompactlyInInsertionOrder) {
    Json j;
    j["Items"] = Json::array();
    j["Items"].push_back({{"timerId", "shop"},
                          {"targetTime", engine::json::FloatNumber(599.9f)},
                          {"isRunning", true},
                          {"saveTimestamp", int64_t{639021507090000000}}});
    j["a"] = 1;
    EXPECT_EQ(
        engine::json::Dump(j),
        R"({"Items":[{"timerId":"shop","targetTime":599.9,"isRunning":true,"saveTimestamp":639021507090000000}],"a":1})");
}

TEST(Json, FloatsAreWrittenShortestAndReadBackExactly) {
    EXPECT_EQ(engine::json::Dump(Json(engine::json::FloatNumber(0.1f))), "0.1");
    EXPECT_EQ(engine::json::Dump(Json(engine::json::FloatNumber(3.0f))), "3.0");
    EXPECT_EQ(engine::json::ShortestText(1e20f), "1e+20");
    // The fixed seed makes a failure repeatable. Random bit patterns reach very small and very
    // large floats; infinities and NaN are skipped because JSON has no number for them.
    std::mt19937 gen(7);
    for (int i = 0; i < 20000; ++i) {
        uint32_t bits = gen();
        float f;
        std::memcpy(&f, &bits, sizeof f);
        if (!std::isfinite(f)) continue;
        const std::string text = engine::json::Dump(Json(engine::json::FloatNumber(f)));
        const auto back = engine::json::Parse(text);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->get<float>(), f) << text;
    }
}

TEST(Json, ParseErrorsComeBackAsText) {
    std::string error;
    EXPECT_FALSE(engine::json::Parse("{\"Items\":[", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(engine::json::Parse("{\"Items\":[]}"));
}

// The result is the deepest point, not the number of brackets: in the fourth case the brace, the
// array, the inner object and its "b" value make 4.
TEST(Json, NestingIsCountedOnTheBytesOutsideStrings) {
    const struct {
        const char* text;
        size_t depth;
    } cases[] = {
        {"", 0},
        {"7", 0},
        {"[]", 1},
        {R"({"a":[1,{"b":{}}],"c":[]})", 4},
        {R"(["[[[{{{"])", 1},
        {R"(["\"[[["])", 1},    // an escaped quote does not end the string
        {R"(["\\",[[]]])", 3},  // an escaped backslash does not escape the quote
        {"]]]]][[", 2},         // stray closers cannot buy depth back
        {"[[[[", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::json::NestingDepth(c.text), c.depth) << c.text;
    // The answer is 11, not 1000, since one level over the limit already settles the matter.
    EXPECT_EQ(engine::json::NestingDepth(std::string(1000, '['), 10), 11u)
        << "stops past the limit";
}

TEST(Json, TextNestedPastTheLimitIsRefusedBeforeParsing) {
    auto nested = [](size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); };
    std::string error;
    EXPECT_TRUE(engine::json::Parse(nested(engine::json::kMaxDepth), &error)) << error;
    EXPECT_FALSE(engine::json::Parse(nested(engine::json::kMaxDepth + 1), &error));
    EXPECT_EQ(error, "nested deeper than 64 levels");
    // A million levels could exhaust the stack of a recursive parser, so the count has to come
    // first.
    EXPECT_FALSE(engine::json::Parse(nested(1'000'000), &error));
    EXPECT_FALSE(engine::json::Parse(nested(4), &error, 3));
    EXPECT_TRUE(engine::json::Parse(nested(3), &error, 3));
}

// What the writer writes reads back as the values it was given: the floats exactly (negative
// zero with its sign), strings that need escaping escaped, what is not finite as null.
TEST(JsonWriter, WritesTextThatReadsBackAsItsValues) {
    engine::json::JsonWriter w;
    w.Key("int");
    w.Int(-2147483648LL);
    w.Key("floats");
    w.Raw('[');
    const float floats[] = {0.1f, -0.0f, 3.0f, 1e20f, -1.17549435e-38f};
    for (size_t i = 0; i < std::size(floats); ++i) {
        if (i) w.Raw(',');
        w.Float(floats[i]);
    }
    w.Raw(']');
    w.Key("plain");
    w.String("abc");
    w.Key("quoted \"");
    w.String("line\nbreak \u540c");
    w.Key("none");
    w.Float(std::numeric_limits<float>::infinity());
    w.Key("yes");
    w.Bool(true);
    const std::string text = w.Take();
    const auto j = engine::json::Parse(text);
    ASSERT_TRUE(j) << text;
    EXPECT_EQ((*j)["int"], -2147483648LL);
    for (size_t i = 0; i < std::size(floats); ++i) {
        ASSERT_TRUE((*j)["floats"][i].is_number_float()) << text;
        const float back = static_cast<float>((*j)["floats"][i].get<double>());
        EXPECT_EQ(std::memcmp(&back, &floats[i], sizeof back), 0) << text;
    }
    EXPECT_EQ((*j)["plain"], "abc");
    EXPECT_EQ((*j)["quoted \""], "line\nbreak \u540c");
    EXPECT_TRUE((*j)["none"].is_null());
    EXPECT_EQ((*j)["yes"], true);
    EXPECT_EQ(engine::json::JsonWriter().Take(), "{}");
}

}  // namespace
