/*
 * Passes strings through nettle's base64 routines, sizing each buffer with the library's macros
 * beforehand.
 */
#include "base/cipher/Base64.h"

#include <nettle/base64.h>

#include <cstdint>

namespace oblin {

std::string encodeData(std::string_view bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    if (!text.empty())
        base64_encode_raw(text.data(), bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    return text;
}

std::string decodeData(std::string_view text) {
    static constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    // When all characters belong to the alphabet, the search gives npos and the whole text stays.
    text = text.substr(0, text.find_first_not_of(kAlphabet));
    std::string bytes(BASE64_DECODE_LENGTH(text.size()), '\0');
    // Goes in as the room and comes back as the bytes written: "TWE=" is cut to "TWE", gets room
    // for 3 and shrinks to 2.
    std::size_t length = bytes.size();
    base64_decode_ctx context;
    base64_decode_init(&context);
    base64_decode_update(&context, &length, reinterpret_cast<std::uint8_t*>(bytes.data()), text.size(), text.data());
    bytes.resize(length);
    return bytes;
}

}  // namespace oblin
