// An input that starts a new line after every eleventh insertion.
#pragma once

#include <string_view>

#include "engine/text/TextField.h"

namespace oblin {

class AutoReturnRow_TextLabel : public engine::TextField {
public:
    static engine::Ref<AutoReturnRow_TextLabel> textFieldWithPlaceHolder(std::string_view placeholder,
                                                                         std::string_view fontName, float fontSize) {
        return engine::create<AutoReturnRow_TextLabel>(placeholder, fontName, fontSize);
    }

    void insertText(std::string_view words) override {
        constexpr int kInsertionsPerLine = 11;
        // The length before and after tells whether the base class took the words; an insertion
        // that leaves it unchanged is not counted.
        const std::size_t before = text().size();
        TextField::insertText(words);
        // Counts calls, not characters: five letters inserted at once are one insertion. The break
        // follows the 11th, 22nd and so on.
        if (text().size() != before && ++insertions_ % kInsertionsPerLine == 0) setText(text() + '\n');
    }

private:
    // Nothing here lowers it, so deleted text still counts.
    int insertions_ = 0;
};

}  // namespace oblin
