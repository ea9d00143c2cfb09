// The description texts of the animation packages read so far, so that a package's second unit opens no file.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "base/Singleton.h"
#include "base/StringMap.h"

namespace oblin {

// One package's description text; empty for a package that has none.
class AnimXML {
public:
    static AnimXML createWithData(std::string data) {
        AnimXML made;
        made.setData(std::move(data));
        return made;
    }
    // Its length is the text's size.
    const std::string& getData() const { return data_; }
    void setData(std::string data) { data_ = std::move(data); }

private:
    std::string data_;
};

class AnimXMLCache {
public:
    static AnimXMLCache* sharedAnimXMLCache() { return Singleton<AnimXMLCache>::getInstance(); }
    static void purgeSharedAnimXMLCache() { Singleton<AnimXMLCache>::releaseInstance(); }

    // Replaces a text of that key.
    void addAnimXML(AnimXML text, std::string_view key) { texts_[std::string(key)] = std::move(text); }
    const AnimXML* getAnimXMLByName(std::string_view key) const {
        const auto found = texts_.find(key);
        return found == texts_.end() ? nullptr : &found->second;
    }
    void removeAnimXMLByName(std::string_view key) { texts_.erase(std::string(key)); }

private:
    StringMap<AnimXML> texts_;
};

}  // namespace oblin
