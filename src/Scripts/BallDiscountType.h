#pragma once

#include <cstdint>

/// A shop pack by its place in the offer: the first is half price, the second 80 %.
enum class BallDiscountType : int32_t { Discount5 = 0, Discount8 = 1, None = 2 };
