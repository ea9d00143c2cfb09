/*
 * Hashes the bytes in one pass through nettle and spells the digest in hexadecimal.
 */
#include "base/cipher/Md5.h"

#include <nettle/base16.h>
#include <nettle/md5.h>

#include <array>
#include <cstdint>

namespace oblin {

std::string md5Hex(std::string_view bytes) {
    md5_ctx context;
    md5_init(&context);
    // An empty view may hold a null pointer; skipping it still gives the digest of an empty
    // message.
    if (!bytes.empty()) md5_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::array<std::uint8_t, MD5_DIGEST_SIZE> digest;
    md5_digest(&context, digest.size(), digest.data());

    std::string hex(BASE16_ENCODE_LENGTH(digest.size()), '\0');
    base16_encode_update(hex.data(), digest.size(), digest.data());
    return hex;
}

}  // namespace oblin
