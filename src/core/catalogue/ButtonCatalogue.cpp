/*
 * Turns button names into menu items and puts captions on them. The readers fill three maps, one
 * for each kind of definition, from the sections of an INI file, and must have run before a lookup
 * can see a definition. A lookup tries those maps first, then the pictures and aliases of the base
 * catalogue, and at last shows the name as text. Captions are child nodes of the state pictures,
 * so they are added and removed on a finished item and leave the maps alone.
 */
#include "core/catalogue/ButtonCatalogue.h"

#include "core/ini/IniFile.h"
#include "engine/controls/MenuItem.h"
#include "engine/text/Label.h"

namespace oblin::com::tavelin {
namespace {

using engine::create;
using engine::Node;
using engine::Ref;
using engine::Sprite;

// The disabled picture is optional: without one the item is returned with just the two pictures it
// was made from.
ButtonCatalogue::Item pictureItem(const Ref<Node>& normal, const Ref<Node>& selected, const Ref<Node>& disabled = {}) {
    const auto item = create<engine::PictureItem>(normal, selected);
    if (item && disabled) item->setDisabledPicture(disabled);
    return item;
}

struct StatePicture {
    Node* picture;
    std::uint8_t captionOpacity;
};

std::array<StatePicture, 3> statesOf(const engine::PictureItem& item) {
    return {{{item.normalPicture(), 255}, {item.selectedPicture(), 180}, {item.disabledPicture(), 90}}};
}

// Calls `makeCaption` once for each state that has a picture, so that each state can have a node
// of its own. Captions already there stay, so call `removeButtonText` first to replace them.
void captionEachState(const engine::PictureItem& item, Vec2 place, const std::function<Ref<Node>()>& makeCaption) {
    for (const auto [picture, opacity] : statesOf(item)) {
        if (Node* caption = picture ? picture->addChild(makeCaption()) : nullptr) {
            // A place of {0.5, 0.25} on an item of 200 by 80 gives the position (100, 20).
            caption->setPosition({item.width() * place.x, item.height() * place.y});
            caption->setOpacity(opacity);
        }
    }
}

}  // namespace

ButtonCatalogue::Item ButtonCatalogue::getButtonByName(const std::string& name, engine::Tag tag,
                                                       Callback callback) const {
    const Item item = buildButton(name);
    if (!item) return nullptr;
    item->setTag(tag);
    item->setCallback(std::move(callback));
    return item;
}

ButtonCatalogue::Item ButtonCatalogue::buildButton(const std::string& name) const {
    if (const auto found = rectButtons_.find(name); found != rectButtons_.end()) {
        const ButtonRectStruct& button = found->second;
        const auto cut = [&](const Rect& rect) { return create<Sprite>(button.textureFile, rect); };
        return pictureItem(cut(button.normal), cut(button.selected), cut(button.disabled));
    }
    if (const auto found = imageButtons_.find(name); found != imageButtons_.end()) {
        const auto& [normal, selected, disabled] = found->second;
        return pictureItem(create<Sprite>(normal), create<Sprite>(selected), create<Sprite>(disabled));
    }
    if (const auto found = textButtons_.find(name); found != textButtons_.end())
        return createTextMenuItem(found->second);
    if (!hasPicture(name)) return createTextMenuItem(name);

    const auto state = [&](const char* suffix) {
        // Asking `hasPicture` first keeps an absent state from being reported as missing, which
        // `getSpriteByName` would do.
        return hasPicture(name + suffix) ? getSpriteByName(name + suffix) : nullptr;
    };
    return pictureItem(state(""), state("_s"), state("_d"));
}

ButtonCatalogue::Item ButtonCatalogue::createTextMenuItem(std::string_view text) {
    return create<engine::LabelItem>(text);
}

ButtonCatalogue::Item ButtonCatalogue::createItemByName(std::string_view name, std::string_view rect,
                                                        std::string_view texture, std::string_view selectedTexture) {
    Rect area;
    // A text such as "10,20,64" holds no whole group of four, so the item becomes a label. A full
    // rect is cut from both textures alike.
    if (!getRectByVector(StringUtil::splitTrimmed(rect, ","), 0, area)) return createTextMenuItem(name);
    return pictureItem(create<Sprite>(texture, area), create<Sprite>(selectedTexture, area));
}

void ButtonCatalogue::setButtonText(engine::PictureItem& item, std::string_view text, std::string_view font, float size,
                                    Vec2 place) {
    captionEachState(item, place, [&] { return create<engine::Label>(text, font, size); });
}

void ButtonCatalogue::setButtonImgText(engine::PictureItem& item, const Sprite& picture, Vec2 place) {
    // Just the frame is taken from `picture`, and each state gets a new sprite made from it.
    captionEachState(item, place, [&] { return create<Sprite>(picture.frame()); });
}

void ButtonCatalogue::setButtonImgTextWithName(engine::PictureItem& item, std::string_view picture, Vec2 place) const {
    captionEachState(item, place, [&] { return getSpriteByName(picture); });
}

// Removes every child of the state pictures, not just those that the caption methods added.
void ButtonCatalogue::removeButtonText(engine::PictureItem& item) {
    for (const StatePicture& state : statesOf(item)) {
        if (state.picture) state.picture->removeAllChildren();
    }
}

void ButtonCatalogue::readTextButton(const IniFile& file) {
    for (const Section& entry : file.entries("Button_Text")) textButtons_[entry.key] = entry.value;
}

void ButtonCatalogue::readImageButton(const IniFile& file) {
    for (const Section& entry : file.entries("Button_Image")) {
        const auto pictures = StringUtil::splitTrimmed(entry.value, ",", 3);
        // With two names `back()` is the selected one, so "a.png,b.png" uses b.png for the
        // disabled state too. An entry with fewer names is skipped and leaves an earlier
        // definition in place.
        if (pictures.size() >= 2) imageButtons_[entry.key] = {pictures[0], pictures[1], pictures.back()};
    }
}

void ButtonCatalogue::readRectButton(const IniFile& file) {
    for (const RectEntry& entry : rectEntries(file, "Button_Rect_File_", "Button_Rect_BtName_")) {
        ButtonRectStruct button{.textureFile = entry.textureFile};
        if (!getRectByVector(entry.numbers, 0, button.normal) || !getRectByVector(entry.numbers, 1, button.selected))
            continue;
        // The first two groups are required, the third is not: eight numbers make two groups, so
        // index 2 is refused and the disabled state takes the selected rect.
        if (!getRectByVector(entry.numbers, 2, button.disabled)) button.disabled = button.selected;
        rectButtons_[entry.name] = std::move(button);
    }
}

}  // namespace oblin::com::tavelin
