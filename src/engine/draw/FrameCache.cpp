/*
 * Keeps sprite frames under their names, along with the sheet each came from. Both ways of loading
 * first ask whether the sheet is known, then build a SpriteSheet and pass it with its texture to
 * add, which files the frames and their aliases. Sheets are told apart by resolved path, so
 * hasSheet, add and removeSheet have to resolve their argument in the same way.
 */
#include "engine/draw/FrameCache.h"

#include "base/Log.h"
#include "base/Singleton.h"
#include "engine/draw/PropertyList.h"
#include "engine/draw/SpriteSheet.h"
#include "engine/draw/TextureCache.h"
#include "engine/io/Files.h"

namespace oblin::engine {

FrameCache& FrameCache::instance() {
    return *Singleton<FrameCache>::getInstance();
}

bool FrameCache::addSheet(std::string_view listFile, std::string_view textureFile) {
    if (hasSheet(listFile)) return true;
    const auto sheet = SpriteSheet::load(listFile);
    return sheet && add(*sheet, textures().load(textureFile.empty() ? sheet->texturePath : textureFile), listFile);
}

bool FrameCache::addPackage(std::string_view key, std::string_view frameList, std::string_view colorFile,
                            std::string_view alphaPlane) {
    if (hasSheet(key)) return true;
    const auto list = PropertyList::parse(frameList);
    if (!list) return false;
    const SpriteSheet sheet = SpriteSheet::from(*list, key);
    return add(sheet, textures().loadAtlas(sheet.texturePath, colorFile, alphaPlane), key);
}

bool FrameCache::add(const SpriteSheet& sheet, const TexturePtr& texture, std::string_view listFileOrKey) {
    // Without a texture the sheet is not recorded, so a later call tries again.
    if (!texture) return false;
    const std::string& path = *sheets_.insert(files().resolve(listFileOrKey)).first;
    for (const auto& [name, shape, aliases] : sheet.frames) {
        // A name already taken is left alone, and its frame still belongs to the sheet that
        // brought it first.
        frames_.try_emplace(name, Entry{SpriteFrame::create(texture, shape), path});
        for (const std::string& alias : aliases) aliases_.try_emplace(alias, name);
    }
    return true;
}

bool FrameCache::hasSheet(std::string_view listFileOrKey) const {
    return sheets_.contains(files().resolve(listFileOrKey));
}

FramePtr FrameCache::find(std::string_view name) const {
    auto found = frames_.find(name);
    if (found == frames_.end()) {
        // Removing frames leaves their aliases behind, so an alias may lead to a name that is
        // gone; the second look-up then ends in null.
        if (const auto alias = aliases_.find(name); alias != aliases_.end()) found = frames_.find(alias->second);
    }
    return found == frames_.end() ? nullptr : found->second.frame;
}

FramePtr FrameCache::get(std::string_view name) const {
    FramePtr frame = find(name);
    if (!frame) reportMissing("frame", name);
    return frame;
}

void FrameCache::removeSheet(std::string_view listFileOrKey) {
    const std::string path = files().resolve(listFileOrKey);
    std::erase_if(frames_, [&](const auto& entry) { return entry.second.sheet == path; });
    sheets_.erase(path);
}

void FrameCache::removeUnused() {
    std::erase_if(frames_, [this](const auto& entry) {
        // A count of one is the cache's own reference.
        const bool unused = entry.second.frame.use_count() == 1;
        if (unused) sheets_.erase(entry.second.sheet);
        return unused;
    });
}

}  // namespace oblin::engine
