/*
 * Looks up values in BSON bytes by dotted path and copies them out as plain C++ types, without
 * building a tree. open() checks the document once with all its nested levels, and later lookups
 * walk it from its start with a libbson cursor. The find helpers place that cursor, then either a
 * conversion or an exact type test decides what the caller gets. Nested views share the parent's
 * bytes and need no second check.
 */
#include "net/codec/Fields.h"

#include <bson/bson.h>

#include <algorithm>
#include <cmath>

namespace oblin {
namespace {

// Four length bytes and the closing zero byte.
constexpr std::size_t kEmptyDocumentSize = 5;
/// Far more than any reply needs, and few enough that a hostile frame cannot exhaust the stack.
constexpr int kMaxDepth = 64;

// An empty view may hold a null pointer, so it is turned away before libbson sees it.
bool begin(bson_iter_t& cursor, FrameView document) {
    return !document.empty() && bson_iter_init_from_data(&cursor, document.data(), document.size());
}

bool isNested(const bson_iter_t& element) {
    const bson_type_t type = bson_iter_type(&element);
    return type == BSON_TYPE_DOCUMENT || type == BSON_TYPE_ARRAY;
}

/// The bytes of a nested document or array; none for any other element.
FrameView inside(const bson_iter_t& element) {
    std::uint32_t size = 0;
    const std::uint8_t* data = nullptr;
    if (BSON_ITER_HOLDS_DOCUMENT(&element)) bson_iter_document(&element, &size, &data);
    if (BSON_ITER_HOLDS_ARRAY(&element)) bson_iter_array(&element, &size, &data);
    return {data, size};
}

// The library's own validation recurses without a limit, and refuses a whole reply for one badly encoded name.
bool isSound(FrameView document, int depth) {
    // The size test must precede back(), which is undefined on an empty span. The top level has
    // depth 0, so 64 levels below it are accepted and the next is refused.
    if (depth > kMaxDepth || document.size() < kEmptyDocumentSize || document.back() != 0) return false;
    bson_iter_t cursor;
    if (!begin(cursor, document)) return false;
    while (bson_iter_next(&cursor)) {
        if (isNested(cursor) && !isSound(inside(cursor), depth + 1)) return false;
    }
    // bson_iter_next also returns false at a corrupt element, and err_off tells that apart from
    // the normal end.
    return cursor.err_off == 0;
}

// Keys must match in full and in case, and the first of duplicate keys wins. The cursor stays on
// the match for the caller.
bool findKey(bson_iter_t& cursor, FrameView document, std::string_view key) {
    if (!begin(cursor, document)) return false;
    while (bson_iter_next(&cursor)) {
        if (key == std::string_view(bson_iter_key_unsafe(&cursor), bson_iter_key_len(&cursor))) return true;
    }
    return false;
}

// Each pass resolves one part of the path. For "UINFO.UID" it finds UINFO, makes its bytes the
// document, then finds UID there. A number or string in mid-path has no inside, so the next pass
// searches an empty view and fails.
bool find(bson_iter_t& cursor, FrameView document, std::string_view path) {
    for (;;) {
        const std::size_t dot = path.find('.');
        if (!findKey(cursor, document, path.substr(0, dot))) return false;
        // A closing dot is ignored, so "UINFO." finds the same element as "UINFO".
        if (dot == std::string_view::npos || dot + 1 == path.size()) return true;
        path.remove_prefix(dot + 1);
        document = inside(cursor);
    }
}

bool find(bson_iter_t& cursor, FrameView document, std::string_view path, bson_type_t type) {
    return find(cursor, document, path) && bson_iter_type(&cursor) == type;
}

double toDouble(const bson_iter_t& element) {
    switch (bson_iter_type(&element)) {
        case BSON_TYPE_DOUBLE: return bson_iter_double(&element);
        case BSON_TYPE_INT32: return bson_iter_int32(&element);
        case BSON_TYPE_INT64: return static_cast<double>(bson_iter_int64(&element));
        default: return 0;
    }
}

int toInt(const bson_iter_t& element) {
    switch (bson_iter_type(&element)) {
        case BSON_TYPE_INT32: return bson_iter_int32(&element);
        case BSON_TYPE_INT64: return static_cast<int>(bson_iter_int64(&element));
        default: {
            const double value = toDouble(element);
            // clamp lets NaN through, and casting that to int is undefined, hence the test. The
            // fraction is cut: -2.9 gives -2, while 3e9 gives INT_MAX.
            return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, INT_MIN, INT_MAX));
        }
    }
}

bool toBool(const bson_iter_t& element) {
    switch (bson_iter_type(&element)) {
        case BSON_TYPE_BOOL: return bson_iter_bool(&element);
        case BSON_TYPE_INT32:
        case BSON_TYPE_INT64:
        case BSON_TYPE_DOUBLE: return toDouble(element) != 0;
        case BSON_TYPE_NULL: return false;
        default: return true;
    }
}

}  // namespace

bool Fields::open(FrameView bytes) {
    if (bytes.size() < kEmptyDocumentSize) return false;
    // The document states its own length, so bytes after it are ignored: of 30 bytes with a stated
    // 22, the view covers 22. A stated length below 5 fails in isSound.
    const std::size_t size = wire::littleEndian(bytes.first(wire::kLengthSize));
    if (size > bytes.size() || !isSound(bytes.first(size), 0)) return false;
    document_ = bytes.first(size);
    return true;
}

int Fields::getIntField(std::string_view path, int missing) const {
    // The parameter doubles as the result, and update overwrites it only when the key exists. A
    // present key that holds a string therefore gives 0, not `missing`.
    update(path, missing);
    return missing;
}

double Fields::getDoubleField(std::string_view path, double missing) const {
    update(path, missing);
    return missing;
}

float Fields::getFloatField(std::string_view path) const {
    // kMissingDouble is too small for a float, so a missing key comes out as 0 here.
    return static_cast<float>(getDoubleField(path));
}

bool Fields::getBoolField(std::string_view path) const {
    bson_iter_t element;
    return find(element, document_, path) && toBool(element);
}

std::string Fields::getStringField(std::string_view path) const {
    std::string text;
    take(path, text);
    return text;
}

bool Fields::update(std::string_view path, int& value) const {
    bson_iter_t element;
    if (!find(element, document_, path)) return false;
    value = toInt(element);
    return true;
}

bool Fields::update(std::string_view path, double& value) const {
    bson_iter_t element;
    if (!find(element, document_, path)) return false;
    value = toDouble(element);
    return true;
}

bool Fields::take(std::string_view path, int& value) const {
    bson_iter_t element;
    if (!find(element, document_, path, BSON_TYPE_INT32)) return false;
    value = bson_iter_int32(&element);
    return true;
}

bool Fields::take(std::string_view path, double& value) const {
    bson_iter_t element;
    if (!find(element, document_, path, BSON_TYPE_DOUBLE)) return false;
    value = bson_iter_double(&element);
    return true;
}

bool Fields::take(std::string_view path, float& value) const {
    double wide = 0;
    if (!take(path, wide)) return false;
    value = static_cast<float>(wide);
    return true;
}

bool Fields::take(std::string_view path, bool& value) const {
    bson_iter_t element;
    if (!find(element, document_, path, BSON_TYPE_BOOL)) return false;
    value = bson_iter_bool(&element);
    return true;
}

bool Fields::take(std::string_view path, std::string& value) const {
    bson_iter_t element;
    if (!find(element, document_, path, BSON_TYPE_UTF8)) return false;
    std::uint32_t length = 0;
    const char* text = bson_iter_utf8(&element, &length);
    value.assign(text, length);  // whole, also past a zero byte
    return true;
}

int Fields::strictInt(std::string_view path, int otherwise) const {
    take(path, otherwise);
    return otherwise;
}

bool Fields::has(std::string_view path) const {
    bson_iter_t element;
    return find(element, document_, path);
}

Fields Fields::at(std::string_view path) const {
    bson_iter_t element;
    return find(element, document_, path) ? Fields(inside(element)) : Fields();
}

std::vector<Fields> Fields::getArrayField(std::string_view path) const {
    std::vector<Fields> elements;
    bson_iter_t cursor;
    // A missing path or a plain value gives an empty view, which ends here with an empty list.
    if (!begin(cursor, at(path).document_)) return elements;
    while (bson_iter_next(&cursor)) elements.push_back(Fields(inside(cursor)));
    return elements;
}

// The names point into the document's bytes, so they expire together with the reply.
std::vector<std::string_view> Fields::keys() const {
    std::vector<std::string_view> names;
    bson_iter_t cursor;
    if (!begin(cursor, document_)) return names;
    while (bson_iter_next(&cursor)) names.emplace_back(bson_iter_key(&cursor));
    return names;
}

}  // namespace oblin
