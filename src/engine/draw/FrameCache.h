// The frames of the loaded sprite sheets, by name. Of two frames with one name the first loaded stays.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "base/StringMap.h"
#include "engine/draw/SpriteFrame.h"

namespace oblin::engine {

struct SpriteSheet;

class FrameCache {
public:
    static FrameCache& instance();

    // Loads a sheet's property list once, on the texture it names or on the given one. False when either is missing.
    bool addSheet(std::string_view listFile, std::string_view textureFile = {});
    // The same from memory, once for each key; the atlas is built as TextureCache::loadAtlas does.
    bool addPackage(std::string_view key, std::string_view frameList, std::string_view colorFile,
                    std::string_view alphaPlane);
    bool hasSheet(std::string_view listFileOrKey) const;

    // `find` is for asking; `get` also reports a frame that is not there.
    FramePtr find(std::string_view name) const;
    FramePtr get(std::string_view name) const;

    // A sheet that lost a frame counts as not loaded, so adding it again brings the frame back.
    void removeSheet(std::string_view listFileOrKey);
    void removeUnused();
    void purge() { *this = {}; }

private:
    struct Entry {
        FramePtr frame;
        std::string sheet;
    };

    bool add(const SpriteSheet& sheet, const TexturePtr& texture, std::string_view listFileOrKey);

    StringMap<Entry> frames_;
    StringMap<std::string> aliases_;
    std::set<std::string> sheets_;  // resolved paths
};

inline FrameCache& frames() {
    return FrameCache::instance();
}

}  // namespace oblin::engine
