// The strict INI reader behind "server.ini" and the update server's version file.
//
// The text is UTF-8 with a byte-order mark and CR LF line ends. ";" starts a comment only at the start of a line;
// keys and values are taken as they stand.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/Geometry.h"

namespace oblin::orvik {

class ORVIKIniFile {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    // A packaged file wins over the search paths.
    bool initWithFileName(std::string_view path);
    bool initWithCString(std::string_view bytes);

    // A missing section or key reads as the empty text.
    const std::string& getString(std::string_view section, std::string_view key) const;
    int getInt(std::string_view section, std::string_view key) const;
    float getFloat(std::string_view section, std::string_view key) const;
    double getDouble(std::string_view section, std::string_view key) const;
    Vec2 getPoint(std::string_view section, std::string_view key) const;
    Size getSize(std::string_view section, std::string_view key) const;
    Rect getRect(std::string_view section, std::string_view key) const;
    // One of the numbers in 1,2,3.
    int getIntByIndex(std::string_view section, std::string_view key, int index) const;
    // The quoted texts in "a","b".
    std::vector<std::string> getStringList(std::string_view section, std::string_view key) const;
    // The halves of "picture,{3,4}"; false for any other shape.
    bool getImageInfo(std::string_view section, std::string_view key, std::string& name, Vec2& point) const;

    const Entries& getSSMap(std::string_view section) const;
    std::vector<std::string> getSectionList() const;

private:
    std::map<std::string, Entries, std::less<>> sections_;
};

}  // namespace oblin::orvik
