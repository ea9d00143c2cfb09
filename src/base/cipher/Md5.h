// The MD5 digest, for the login signature and for comparing files.
#pragma once

#include <string>
#include <string_view>

namespace oblin {

/// The digest of `bytes` as 32 lower-case hexadecimal characters.
std::string md5Hex(std::string_view bytes);

}  // namespace oblin
