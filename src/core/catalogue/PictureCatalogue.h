// Knows for each picture name the texture file that holds it and where in that texture it lies.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/StringMap.h"
#include "engine/draw/Sprite.h"

namespace oblin {
class IniFile;
}

namespace oblin::com::tavelin {

struct PListStruct {
    std::string textureFile;
    engine::FrameShape shape;  // an empty rect is the whole texture
};

// Pictures and aliases keep their first definition. A name may be given with or without an extension.
class PictureCatalogue {
public:
    bool hasPicture(std::string_view name) const { return find(name) != nullptr; }
    // Null, and reported as missing, for an unknown name or a texture that does not load.
    engine::FramePtr getFrameWithName(std::string_view name) const;
    engine::Ref<engine::Sprite> getSpriteByName(std::string_view name) const;

    void addAlias(const std::string& alias, const std::string& name) { aliases_.try_emplace(alias, name); }
    // Without a texture file, the sheet's own is used.
    void readPlistFile(std::string_view path, std::string_view textureFile = {});

    // The index-th group of four numbers; false when the list is too short.
    static bool getRectByVector(const std::vector<std::string>& numbers, std::size_t index, Rect& rect);

protected:
    // An entry of a numbered pair of sections, the first of which names the texture.
    struct RectEntry {
        std::string name;
        std::string textureFile;
        std::vector<std::string> numbers;
    };
    static std::vector<RectEntry> rectEntries(const IniFile& file, std::string_view textureSection,
                                              std::string_view entrySection);

    void readRectImage(const IniFile& file);
    void readFileImg(const IniFile& file);
    void readAlias(const IniFile& file);

private:
    const PListStruct* find(std::string_view name) const;

    StringMap<PListStruct> pictures_;
    StringMap<std::string> aliases_;
};

}  // namespace oblin::com::tavelin
