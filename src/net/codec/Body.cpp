/*
 * Builds a request's BSON document with libbson and keeps it as plain bytes. Each add() reads the
 * stored bytes back, copies them into a new document, appends its entries and stores the result,
 * so keys keep the order in which they were added. Lists are written from the finished bytes of
 * their element bodies.
 */
#include "net/codec/Body.h"

#include <bson/bson.h>

#include <string>

namespace oblin {
namespace {

/// Points `document` at a body's bytes; a body without any becomes the empty document.
void borrow(bson_t& document, FrameView bytes) {
    // bson_init_static() copies nothing, so the bytes must stay alive and unchanged while the
    // document is in use. Neither form owns heap memory here, which is why borrowed documents are
    // not destroyed.
    if (bytes.empty() || !bson_init_static(&document, bytes.data(), bytes.size())) bson_init(&document);
}

void appendElements(bson_t& array, const std::vector<Body>& elements) {
    for (std::size_t index = 0; index < elements.size(); ++index) {
        bson_t element;
        borrow(element, elements[index].bytes());
        // BSON arrays are documents keyed "0", "1", "2" and so on; the length -1 makes libbson
        // measure the key itself.
        bson_append_document(&array, std::to_string(index).c_str(), -1, &element);
    }
}

void append(bson_t& document, const Body::Entry& entry) {
    // The length goes along with the pointer because a string_view need not end in a zero byte.
    const char* key = entry.key.data();
    const int keyLength = static_cast<int>(entry.key.size());
    switch (entry.type) {
        case Body::Entry::Type::Int: bson_append_int32(&document, key, keyLength, entry.number); break;
        case Body::Entry::Type::Bool: bson_append_bool(&document, key, keyLength, entry.number != 0); break;
        case Body::Entry::Type::Text:
            // A null pointer would be written as BSON's null.
            bson_append_utf8(&document, key, keyLength, entry.text.empty() ? "" : entry.text.data(),
                             static_cast<int>(entry.text.size()));
            break;
        case Body::Entry::Type::List: {
            bson_t array;
            bson_append_array_begin(&document, key, keyLength, &array);
            appendElements(array, *entry.list);
            bson_append_array_end(&document, &array);
            break;
        }
    }
}

}  // namespace

Body& Body::add(std::initializer_list<Entry> entries) {
    bson_t earlier;
    borrow(earlier, document_);
    bson_t document;
    bson_init(&document);
    // Has to come before document_ is assigned, as the earlier document still points into it.
    bson_concat(&document, &earlier);
    for (const Entry& entry : entries) append(document, entry);

    const std::uint8_t* bytes = bson_get_data(&document);
    // Copies the bytes out while the document still owns them. Even an empty list of entries
    // leaves a document here, the five bytes of an empty one.
    document_.assign(bytes, bytes + document.len);
    bson_destroy(&document);
    return *this;
}

}  // namespace oblin
