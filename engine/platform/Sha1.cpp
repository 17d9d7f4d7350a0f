/*
 * Hashes the bytes with OpenSSL's one-shot SHA1 and spells the digest out as text.
 */
#include "engine/platform/Sha1.h"

#include <openssl/sha.h>

namespace engine {

std::string Sha1Hex(std::string_view bytes) {
    unsigned char digest[SHA_DIGEST_LENGTH];
    SHA1(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * SHA_DIGEST_LENGTH);
    for (unsigned char b : digest) {
        // The high half comes first, so the byte 0xA3 becomes "a3".
        text += kHex[b >> 4];
        text += kHex[b & 0x0F];
    }
    return text;
}

}  // namespace engine
