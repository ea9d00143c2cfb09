// What a sprite-sheet property list says, in any of its formats 0 to 3. No texture is touched.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/SpriteFrame.h"

namespace oblin::engine {

class PropertyList;

struct SpriteSheet {
    struct Entry {
        std::string name;  // as written, with its extension
        FrameShape shape;
        std::vector<std::string> aliases;
    };

    // The texture the list names, beside the list; without one, the list's own path with the extension ".png".
    std::string texturePath;
    std::vector<Entry> frames;  // none for an unknown format

    static SpriteSheet from(const PropertyList& list, std::string_view listPath);
    static std::optional<SpriteSheet> load(std::string_view file);
};

// The path of a file that another file names relative to itself.
std::string pathBeside(std::string_view file, std::string_view name);

}  // namespace oblin::engine
