/*
 * Reads an XML property list into a tree of PropertyList values that no longer depends on the XML
 * document. load fetches the bytes and parse checks the outer element, then the constructor calls
 * itself for the nested values. Numbers stay text until asInt, asFloat or asBool is called, and
 * the geometry parsers share scan.
 */
#include "engine/draw/PropertyList.h"

#include <tinyxml2.h>

#include <algorithm>
#include <array>
#include <utility>

#include "base/Log.h"
#include "base/Text.h"
#include "engine/io/Files.h"

namespace oblin::engine {
namespace {

// Reads a text of the given shape, in which '#' stands for a number.
std::array<float, 4> scan(std::string_view text, std::string_view shape) {
    // `shape` may hold at most four '#', one for each place in the array.
    std::array<float, 4> numbers{};
    auto next = numbers.begin();
    for (const char expected : shape) {
        text = trimLeft(text);
        if (expected == '#') {
            *next++ = toFloat(text);
            // Drops the number up to the next comma or brace, or the whole rest when there is
            // none; a missing closing brace then fails on the next step.
            text.remove_prefix(std::min(text.find_first_of(",}"), text.size()));
        } else if (text.starts_with(expected)) {
            text.remove_prefix(1);
        } else {
            // One mismatch discards the numbers read so far, so "{3;4}" gives zeros and not a 3.
            // Text after the end of the shape is not looked at.
            return {};
        }
    }
    return numbers;
}

std::string textOf(const tinyxml2::XMLElement& element) {
    // GetText is null for an element that does not begin with text.
    const char* text = element.GetText();
    return text ? text : "";
}

}  // namespace

PropertyList::PropertyList(const tinyxml2::XMLElement* element, std::string key) : key_(std::move(key)) {
    if (!element) return;
    const std::string_view kind = element->Name();
    // Booleans are empty elements whose name is the value.
    text_ = kind == "true" || kind == "false" ? std::string(kind) : textOf(*element);
    std::string nextKey;
    for (const auto* child = element->FirstChildElement(); child; child = child->NextSiblingElement()) {
        if (std::string_view(child->Name()) == "key") {
            // In a dictionary the key is an element of its own in front of its value, so it is
            // held until the next sibling. In an array no key comes up and the entries stay
            // nameless.
            nextKey = textOf(*child);
        } else {
            // The constructor is private, which emplace_back could not reach.
            entries_.push_back(PropertyList(child, std::exchange(nextKey, {})));
        }
    }
}

std::optional<PropertyList> PropertyList::parse(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        logError("property list does not parse: {}", document.ErrorStr());
        return std::nullopt;
    }
    const auto* list = document.FirstChildElement("plist");
    if (!list || !list->FirstChildElement()) {
        logError("property list holds no value");
        return std::nullopt;
    }
    return PropertyList(list->FirstChildElement());
}

std::optional<PropertyList> PropertyList::load(std::string_view file) {
    const auto bytes = Files::instance().read(file);
    auto list = bytes ? parse(*bytes) : std::nullopt;
    // parse has logged the cause; this adds the name of the file.
    if (!list) reportMissing("property list", file);
    return list;
}

const PropertyList& PropertyList::operator[](std::string_view key) const {
    // One static empty value lets a failed look-up return a reference that can be indexed further.
    static const PropertyList kAbsent;
    // Of two entries with the same key the first in the file is found.
    const auto found = std::ranges::find(entries_, key, &PropertyList::key_);
    return found == entries_.end() ? kAbsent : *found;
}

int PropertyList::asInt() const {
    return toInt(text_);
}

float PropertyList::asFloat() const {
    return toFloat(text_);
}

bool PropertyList::asBool() const {
    return text_ == "true" || asInt() != 0;
}

Vec2 parsePoint(std::string_view text) {
    const auto numbers = scan(text, "{#,#}");
    return {numbers[0], numbers[1]};
}

Size parseSize(std::string_view text) {
    const auto [width, height] = parsePoint(text);
    return {width, height};
}

Rect parseRect(std::string_view text) {
    const auto [x, y, width, height] = scan(text, "{{#,#},{#,#}}");
    return {x, y, width, height};
}

}  // namespace oblin::engine
