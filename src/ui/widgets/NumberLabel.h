// A number in a character map.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/BitmapLabel.h"

namespace oblin {

class NumberLabel : public engine::CharMapLabel {
public:
    // In the standard digits, and hidden until it is given a number.
    static engine::Ref<NumberLabel> create();
    static engine::Ref<NumberLabel> create(std::string_view text, std::string_view listFile);
    static engine::Ref<NumberLabel> create(std::string_view text, const std::string& pictureFile, int itemWidth,
                                           int itemHeight, char firstCharacter);

    void setNumber(int value);
};

}  // namespace oblin
