/*
 * Keeps an index from picture names to a texture file and a shape, and makes frames and sprites
 * from it on request. Readers for sprite sheets and INI sections fill the index; the texture cache
 * is asked for a picture's texture when a frame is made. Pictures go in with `try_emplace`, so the
 * order in which the readers run decides which definition of a name counts. A lookup cuts the
 * extension off the name, then tries pictures before aliases.
 */
#include "core/catalogue/PictureCatalogue.h"

#include "base/Log.h"
#include "base/Text.h"
#include "core/ini/IniFile.h"
#include "engine/draw/SpriteSheet.h"
#include "engine/draw/TextureCache.h"

namespace oblin::com::tavelin {
namespace {

// Cuts at the last dot, so "ok.png" gives "ok". Without a dot `rfind` gives npos, and `substr`
// keeps the whole name.
std::string_view withoutExtension(std::string_view name) {
    return name.substr(0, name.rfind('.'));
}

}  // namespace

const PListStruct* PictureCatalogue::find(std::string_view name) const {
    name = withoutExtension(name);
    auto picture = pictures_.find(name);
    if (picture == pictures_.end()) {
        // An alias is followed for one step: its target is looked up as written and must be a
        // picture, not another alias.
        if (const auto alias = aliases_.find(name); alias != aliases_.end()) picture = pictures_.find(alias->second);
    }
    return picture == pictures_.end() ? nullptr : &picture->second;
}

engine::FramePtr PictureCatalogue::getFrameWithName(std::string_view name) const {
    if (const PListStruct* picture = find(name))
        return engine::SpriteFrame::create(engine::textures().load(picture->textureFile), picture->shape);
    reportMissing("picture", name);
    return nullptr;
}

engine::Ref<engine::Sprite> PictureCatalogue::getSpriteByName(std::string_view name) const {
    return engine::create<engine::Sprite>(getFrameWithName(name));
}

bool PictureCatalogue::getRectByVector(const std::vector<std::string>& numbers, std::size_t index, Rect& rect) {
    constexpr std::size_t kNumbersOfRect = 4;
    // Integer division counts the whole groups: nine numbers make two, so index 2 is refused and
    // the ninth number is ignored. `rect` is then left as it was.
    if (index >= numbers.size() / kNumbersOfRect) return false;
    const auto number = [&](std::size_t i) { return toFloat(numbers[index * kNumbersOfRect + i]); };
    rect = {number(0), number(1), number(2), number(3)};
    return true;
}

void PictureCatalogue::readPlistFile(std::string_view path, std::string_view textureFile) {
    const auto sheet = engine::SpriteSheet::load(path);
    if (!sheet) return;
    const std::string texture{textureFile.empty() ? sheet->texturePath : textureFile};
    for (const auto& frame : sheet->frames) {
        const std::string name{withoutExtension(frame.name)};
        // A frame whose name is taken is skipped together with its aliases, which would otherwise
        // lead to the earlier picture.
        if (!pictures_.try_emplace(name, PListStruct{texture, frame.shape}).second) continue;
        for (const std::string& alias : frame.aliases) addAlias(alias, name);
    }
}

std::vector<PictureCatalogue::RectEntry> PictureCatalogue::rectEntries(const IniFile& file,
                                                                       std::string_view textureSection,
                                                                       std::string_view entrySection) {
    std::vector<RectEntry> entries;
    for (int group = 1;; ++group) {
        const auto texture = file.entries(fmt::format("{}{}", textureSection, group));
        // Groups count from 1, and the first one without a texture ends the scan: with groups 1
        // and 3 defined, group 3 is not read.
        if (texture.empty() || texture.front().value.empty()) return entries;
        for (const Section& entry : file.entries(fmt::format("{}{}", entrySection, group)))
            entries.push_back({entry.key, texture.front().value, StringUtil::splitTrimmed(entry.value, ",")});
    }
}

void PictureCatalogue::readRectImage(const IniFile& file) {
    for (const RectEntry& entry : rectEntries(file, "Image_Rect_File_", "Image_Rect_ImgName_")) {
        if (Rect rect; getRectByVector(entry.numbers, 0, rect))
            pictures_.try_emplace(entry.name, PListStruct{entry.textureFile, {.rect = rect}});
    }
}

void PictureCatalogue::readFileImg(const IniFile& file) {
    for (const Section& entry : file.entries("File_Image")) pictures_.try_emplace(entry.key, PListStruct{entry.value});
}

void PictureCatalogue::readAlias(const IniFile& file) {
    // The target need not be known yet, as it is looked up when the alias is used.
    for (const Section& entry : file.entries("Alias")) addAlias(entry.key, entry.value);
}

}  // namespace oblin::com::tavelin
