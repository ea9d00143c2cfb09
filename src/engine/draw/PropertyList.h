// XML property lists, and the "{x,y}" texts they keep geometry in.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace tinyxml2 {
class XMLElement;
}

namespace oblin::engine {

// A dictionary, an array or a single value. Whatever is absent or of another kind reads as empty or zero, so look-ups
// chain: `list["metadata"]["format"].asInt()`.
class PropertyList {
public:
    // Both log what is wrong with a list they cannot read.
    static std::optional<PropertyList> parse(std::string_view xml);
    static std::optional<PropertyList> load(std::string_view file);

    const PropertyList& operator[](std::string_view key) const;
    // The entries of a dictionary or an array, in the file's order.
    std::span<const PropertyList> entries() const { return entries_; }
    // The name of this entry in its dictionary.
    const std::string& key() const { return key_; }

    const std::string& text() const { return text_; }
    int asInt() const;
    float asFloat() const;
    bool asBool() const;

private:
    explicit PropertyList(const tinyxml2::XMLElement* element = nullptr, std::string key = {});

    std::string key_;
    std::string text_;
    std::vector<PropertyList> entries_;
};

// "{x,y}", "{w,h}" and "{{x,y},{w,h}}"; a text of another shape gives zeros.
Vec2 parsePoint(std::string_view text);
Size parseSize(std::string_view text);
Rect parseRect(std::string_view text);

}  // namespace oblin::engine
