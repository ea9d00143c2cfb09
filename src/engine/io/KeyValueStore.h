// A handful of persistent values in an XML file, one element per key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace oblin::engine {

// Every read parses the file and every write replaces it atomically. A file that does not parse is never
// overwritten: reads give their default and writes give false. Keys are XML names.
class KeyValueStore {
public:
    // The store in the application's private folder.
    static KeyValueStore privateStore();

    // With an empty path nothing can be stored.
    explicit KeyValueStore(std::string path) : path_{std::move(path)} {}

    // Creates the file when it is missing; false when there is none afterwards.
    bool ensureFile() const;

    bool getBoolForKey(const char* key, bool fallback = false) const;
    int getIntegerForKey(const char* key, int fallback = 0) const;
    float getFloatForKey(const char* key, float fallback = 0) const;
    double getDoubleForKey(const char* key, double fallback = 0) const;
    std::string getStringForKey(const char* key, std::string_view fallback = {}) const;

    // Each answers whether the value is now in the file.
    bool setBoolForKey(const char* key, bool value);
    bool setIntegerForKey(const char* key, int value);
    bool setFloatForKey(const char* key, float value);
    bool setDoubleForKey(const char* key, double value);
    bool setStringForKey(const char* key, const char* value);
    bool setStringForKey(const char* key, const std::string& value) { return setStringForKey(key, value.c_str()); }

private:
    std::optional<std::string> find(const char* key) const;

    std::string path_;
};

}  // namespace oblin::engine
