// Buttons that the catalogue files define by name, and the captions that can be put on them.
#pragma once

#include "core/catalogue/PictureCatalogue.h"

namespace oblin::engine {
class MenuItem;
class PictureItem;
}  // namespace oblin::engine

namespace oblin::com::tavelin {

struct ButtonRectStruct {
    Rect normal;
    Rect selected;
    Rect disabled;
    std::string textureFile;
};

struct ButtonImgStruct {
    std::string normal;
    std::string selected;
    std::string disabled;
};

// A later definition of a button replaces an earlier one.
class ButtonCatalogue : public PictureCatalogue {
public:
    using Item = engine::Ref<engine::MenuItem>;
    using Callback = std::function<void(engine::MenuItem&)>;

    // The rect, image or text button of that name; else the picture, with its "_s" and "_d" states; else the name
    // itself.
    Item getButtonByName(const std::string& name, engine::Tag tag = engine::Tag::kNone, Callback callback = {}) const;
    static Item createTextMenuItem(std::string_view text);
    // Cut from two textures at "x,y,w,h"; without such a rect it shows the name.
    static Item createItemByName(std::string_view name, std::string_view rect, std::string_view texture,
                                 std::string_view selectedTexture);

    // A caption on each state's picture, fainter when selected or disabled. `place` is a share of the item's size.
    static void setButtonText(engine::PictureItem& item, std::string_view text, std::string_view font, float size,
                              Vec2 place);
    static void setButtonImgText(engine::PictureItem& item, const engine::Sprite& picture, Vec2 place);
    void setButtonImgTextWithName(engine::PictureItem& item, std::string_view picture, Vec2 place) const;
    static void removeButtonText(engine::PictureItem& item);

protected:
    void readTextButton(const IniFile& file);
    void readImageButton(const IniFile& file);
    void readRectButton(const IniFile& file);

private:
    Item buildButton(const std::string& name) const;

    StringMap<std::string> textButtons_;
    StringMap<ButtonRectStruct> rectButtons_;
    StringMap<ButtonImgStruct> imageButtons_;
};

}  // namespace oblin::com::tavelin
