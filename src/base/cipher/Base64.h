// Base64 of RFC 4648, with padding.
#pragma once

#include <string>
#include <string_view>

namespace oblin {

std::string encodeData(std::string_view bytes);
// Decodes up to the first character that is not of the alphabet, be it padding or not.
std::string decodeData(std::string_view text);

}  // namespace oblin
