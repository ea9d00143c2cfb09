// A hash map with string keys that can be searched by string_view without making a string.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace oblin {

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
};

template <class Value>
using StringMap = std::unordered_map<std::string, Value, StringHash, std::equal_to<>>;

}  // namespace oblin
