// SHA-1 without OpenSSL (not in the browser build): our own digest.

#include "engine/platform/Sha1.h"
#include "engine/platform/Sha1Digest.h"

#include <fmt/format.h>

namespace engine {

std::string Sha1Hex(std::string_view bytes) {
    std::string hex;
    hex.reserve(40);
    for (uint8_t b : Sha1Digest(bytes)) hex += fmt::format("{:02x}", b);
    return hex;
}

}  // namespace engine
