// Reads the numbers that are drawn with a picture for each digit.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "core/ResourceManager.h"
#include "engine/draw/Sprite.h"
#include "support/engine/Driver.h"
#include "ui/widgets/ShowNumTip.h"

namespace oblin::test {

// The digits whose middles lie in that part of the screen, from left to right.
inline std::string digitsIn(const Driver& game, const Rect& area, const std::function<std::string(int)>& pictureOf) {
    std::map<float, char> byPlace;
    for (engine::Node* node : game.shownNodes()) {
        const auto* sprite = dynamic_cast<engine::Sprite*>(node);
        const Vec2 middle = node->worldBox().center();
        if (!sprite || !area.contains(middle)) continue;
        for (int digit = 0; digit < 10; ++digit) {
            const engine::FramePtr frame = resources().getFrameWithName(pictureOf(digit));
            if (sprite->texture() == frame->texture && sprite->textureRect() == frame->rect) {
                byPlace[middle.x] = static_cast<char>('0' + digit);
            }
        }
    }
    std::string digits;
    for (const auto& [x, digit] : byPlace) digits += digit;
    return digits;
}

// The same for a ShowNumTip's set of digits.
inline std::string numberIn(const Driver& game, const Rect& area, std::string_view digitPrefix) {
    return digitsIn(game, area, [&](int digit) { return ShowNumTip::digitPicture(digitPrefix, digit); });
}

}  // namespace oblin::test
