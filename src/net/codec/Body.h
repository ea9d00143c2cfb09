// The BSON document of a request, written as a list of keys and values: {{"UID", uid}, {"NAME", name}}.
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "net/codec/Wire.h"

namespace oblin {

class Body {
public:
    /// One key and its value, whose C++ type picks the BSON type. It only borrows texts and lists.
    struct Entry {
        enum class Type { Int, Bool, Text, List };

        Entry(std::string_view name, int value) : key(name), type(Type::Int), number(value) {}
        Entry(std::string_view name, bool value) : key(name), type(Type::Bool), number(value) {}
        Entry(std::string_view name, std::string_view value) : key(name), type(Type::Text), text(value) {}
        Entry(std::string_view name, const char* value) : Entry(name, std::string_view(value)) {}
        Entry(std::string_view name, const std::vector<Body>& value) : key(name), type(Type::List), list(&value) {}

        std::string_view key;
        Type type;
        int number = 0;
        std::string_view text;
        const std::vector<Body>* list = nullptr;
    };

    /// No document at all: the request is a bare header.
    Body() = default;
    Body(std::initializer_list<Entry> entries) { add(entries); }

    /// Appends keys that only some requests carry.
    Body& add(std::initializer_list<Entry> entries);

    FrameView bytes() const { return document_; }

private:
    Frame document_;
};

/// An array of objects, one for each of `items`: listOf(uids, [](int uid) { return Body{{"UID", uid}}; }).
template <class Range, class ToBody>
std::vector<Body> listOf(const Range& items, ToBody toBody) {
    std::vector<Body> list;
    for (const auto& item : items) list.push_back(toBody(item));
    return list;
}

}  // namespace oblin
