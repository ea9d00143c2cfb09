/*
 * Stores each value as the text of an element under the root. The typed getters and setters only
 * convert; find() and the const char* form of setStringForKey() do the file work. Both load the
 * document anew, so nothing is cached between calls, and both call ensureFile() first, so even a
 * read may create the file.
 */
#include "engine/io/KeyValueStore.h"

#include "base/File.h"
#include "base/Text.h"
#include "engine/io/Files.h"

#include <fmt/format.h>
#include <tinyxml2.h>

namespace oblin::engine {
namespace {

constexpr std::string_view kPrivateFile = "UserDefault.xml";
constexpr std::string_view kEmptyDocument = "<?xml version=\"1.0\"?>\n<userDefaultRoot/>\n";

// The element belongs to `document`, which the caller must keep alive while using it. Null means
// that the file could not be read or parsed, or has no root.
tinyxml2::XMLElement* loadRoot(tinyxml2::XMLDocument& document, const std::string& path) {
    const auto bytes = readFile(path);
    const bool parsed = bytes && document.Parse(bytes->data(), bytes->size()) == tinyxml2::XML_SUCCESS;
    return parsed ? document.RootElement() : nullptr;
}

}  // namespace

KeyValueStore KeyValueStore::privateStore() {
    const std::string& folder = files().writableFolder();
    // Without a writable folder the path stays empty, and ensureFile() then refuses every read and
    // write.
    return KeyValueStore{folder.empty() ? "" : folder + std::string{kPrivateFile}};
}

bool KeyValueStore::ensureFile() const {
    return !path_.empty() && (fileExists(path_) || replaceFile(path_, kEmptyDocument));
}

std::optional<std::string> KeyValueStore::find(const char* key) const {
    tinyxml2::XMLDocument document;
    const auto* root = key && ensureFile() ? loadRoot(document, path_) : nullptr;
    const auto* element = root ? root->FirstChildElement(key) : nullptr;
    // An element without text counts as missing, so a key stored with an empty string reads back
    // as the fallback.
    if (!element || !element->GetText()) return {};
    return element->GetText();
}

bool KeyValueStore::getBoolForKey(const char* key, bool fallback) const {
    const auto value = find(key);
    // The fallback serves only a missing value; any text other than exactly "true", such as "1",
    // is false.
    return value ? *value == "true" : fallback;
}

int KeyValueStore::getIntegerForKey(const char* key, int fallback) const {
    const auto value = find(key);
    return value ? toInt(*value) : fallback;
}

float KeyValueStore::getFloatForKey(const char* key, float fallback) const {
    return static_cast<float>(getDoubleForKey(key, fallback));
}

double KeyValueStore::getDoubleForKey(const char* key, double fallback) const {
    const auto value = find(key);
    return value ? toDouble(*value) : fallback;
}

std::string KeyValueStore::getStringForKey(const char* key, std::string_view fallback) const {
    return find(key).value_or(std::string{fallback});
}

bool KeyValueStore::setBoolForKey(const char* key, bool value) {
    return setStringForKey(key, value ? "true" : "false");
}

bool KeyValueStore::setIntegerForKey(const char* key, int value) {
    return setStringForKey(key, std::to_string(value));
}

bool KeyValueStore::setFloatForKey(const char* key, float value) {
    return setDoubleForKey(key, value);
}

bool KeyValueStore::setDoubleForKey(const char* key, double value) {
    // Six decimals are kept: 0.1234567 is stored as 0.123457.
    return setStringForKey(key, fmt::format("{:f}", value));
}

bool KeyValueStore::setStringForKey(const char* key, const char* value) {
    tinyxml2::XMLDocument document;
    auto* root = key && value && ensureFile() ? loadRoot(document, path_) : nullptr;
    if (!root) return false;

    auto* element = root->FirstChildElement(key);
    if (!element) element = root->InsertNewChildElement(key);
    // The old content goes, but the element keeps its place in the file.
    element->DeleteChildren();
    if (*value != '\0') element->SetText(value);
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    // The whole document is written back, so the other keys survive.
    return replaceFile(path_, printer.CStr());
}

}  // namespace oblin::engine
