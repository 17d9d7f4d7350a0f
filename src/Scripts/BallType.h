#pragma once
// The twelve bead kinds in merge order; a merge of two beads of kind k makes kind k + 1.

#include <cstdint>

enum class BallType : int32_t {
    None = 0,
    ZISHIYING = 1,
    TIANQINGSHI = 2,
    WEISHUIJING = 3,
    SHANHUSHI = 4,
    KONGQUESHI = 5,
    DANBAISHI = 6,
    HONGMANAO = 7,
    BIXI = 8,
    HAILANBAO = 9,
    HUPO = 10,
    YU = 11,
    ZUMULV = 12,
};
