#pragma once
// SHA-1 (FIPS 180-4) in portable C++, for builds without OpenSSL (the browser's).

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

std::array<uint8_t, 20> Sha1Digest(std::string_view bytes);

}  // namespace engine
