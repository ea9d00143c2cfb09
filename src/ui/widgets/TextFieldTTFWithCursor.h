// A one-line input with a blinking cursor, a limit in characters, and modes for numbers and for passwords. It is
// placed by its lower left corner, and takes no touches: its owner asks isClickMe and attaches it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/text/TextField.h"

namespace oblin {

// Applies the limit and the modes of the widget that is the asking field's parent.
class TextFieldTTFWithCursorDelegate : public engine::TextFieldDelegate {
public:
    bool allowsInsert(engine::TextField& field, std::string_view inserted) override;
    bool allowsDelete(engine::TextField& field, std::string_view lastCharacter) override;
};

class TextFieldTTFWithCursor : public engine::Layer {
public:
    static constexpr int kNoLimit = -1;
    enum class Tag { Field = 0, Display = 1 };

    static engine::Ref<TextFieldTTFWithCursor> textFieldWithWidthHeight(float width, float height,
                                                                        std::string_view fontName, float fontSize,
                                                                        engine::HAlign alignment);
    bool initWithWidthHeight(float width, float height, std::string_view fontName, float fontSize,
                             engine::HAlign alignment);

    virtual void attachWithIME();
    virtual void detachWithIME();
    virtual void updateCursor();
    // The point is in the parent's coordinates. The box starts at the position, whatever the anchor.
    bool isClickMe(Vec2 point) const;

    std::string getString() const { return field_->text(); }
    void setString(std::string_view words);
    void setPlaceHolder(std::string_view words) { field_->setPlaceholder(words); }
    const std::string& getPlaceHolder() const { return field_->placeholder(); }

    int getMaxLength() const { return maxLength_; }
    void setMaxLength(int characters) { maxLength_ = characters; }
    bool getIsOnlyInputNumbers() const { return onlyNumbers_; }
    void setIsOnlyInputNumbers(bool only) { onlyNumbers_ = only; }
    bool getIsCipherEnabled() const { return cipher_; }
    void setIsCipherEnabled(bool enabled) { cipher_ = enabled; }

    void setFontColor(Color color);
    void setAnchor(Vec2 anchor) override;
    // From the next attachWithIME() on.
    void setCursorSpeed(float seconds) { cursorSeconds_ = seconds; }
    // Whether the text is hidden while the keyboard is closed, as it is at first.
    void setIsIsNeedToHideTTF(bool hide);
    void setDelegate(std::unique_ptr<TextFieldTTFWithCursorDelegate> delegate);

    // Insertions less deletions, and whether there has been either.
    void addOneCount() { ++count_; }
    void subOneCount() { --count_; }
    int getCount() const { return count_; }
    void setIsDirty(bool dirty) { dirty_ = dirty; }
    bool getIsDirty() const { return dirty_; }

private:
    friend class TextFieldTTFWithCursorDelegate;

    void showText(std::string_view cursor = {});

    std::unique_ptr<TextFieldTTFWithCursorDelegate> delegate_;
    engine::TextField* field_ = nullptr;
    engine::Label* display_ = nullptr;
    float cursorSeconds_ = 0.5f;
    int maxLength_ = kNoLimit;
    int count_ = 0;
    bool dirty_ = true;
    bool hidesText_ = true;
    bool onlyNumbers_ = false;
    bool cipher_ = false;
};

}  // namespace oblin
