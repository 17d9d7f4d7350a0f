#include "engine/serialization/Json.h"

#include <gtest/gtest.h>

#include <cstring>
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

}  // namespace
