// The bag on its gems tab with a rock panel beside it, as the hero opens them by touch.
#pragma once

#include "engine/text/Label.h"
#include "screens/bag/GemsTab.h"
#include "screens/bag/ItemTipRock.h"
#include "screens/bag/PlayerBagUILayer.h"
#include "screens/common/Screens.h"
#include "support/Game.h"
#include "support/LostAnswer.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/PackWidget.h"
#include "ui/widgets/TabButton.h"

namespace oblin::test {

class RockPanelTest : public GameTest {
protected:
    // Opens whichever rock panel the tag names. Function 36 is added before prepare runs, so
    // prepare sees it among the hero's functions.
    void open(GemsTab::Tag panel, const std::function<void(Sandbox::Hero&)>& prepare) {
        game.startInCity([&](Sandbox::Hero& hero) {
            hero.functions.insert(36);
            prepare(hero);
        });
        ASSERT_TRUE(openScreen(screen::kBag, {BagArgs::kGems}));
        game.settle();
        game.tap(&game.findTag<Button>(panel)->item());
        game.wait(0.5);
        game.settle();
    }
    PlayerBagUILayer* bag() { return game.find<PlayerBagUILayer>(); }
    engine::Node* slot(int key) { return bag()->packOf(0)->getItem(key); }
    std::string count(int key) {
        const auto* label = dynamic_cast<engine::Label*>(slot(key)->childByTag(1));
        // A slot without a count label gives an empty text, which then fails the comparison with
        // the expected number.
        return label ? label->text() : "";
    }
    Button* buttonIn(const engine::Node* owner, int tag) {
        // Looks for the tag and type first, then climbs the parents to the owner, so a button with
        // the same tag under another node is passed over. Without a match the result is null,
        // which press() reports as a failure.
        return dynamic_cast<Button*>(game.findLast([&](engine::Node& node) {
            if (node.tag() != tag || !dynamic_cast<Button*>(&node)) return false;
            for (const engine::Node* up = node.parent(); up; up = up->parent()) {
                if (up == owner) return true;
            }
            return false;
        }));
    }
    void press(Button* button) {
        ASSERT_TRUE(button);
        game.tap(&button->item());
    }
    // The button of the rock's tip.
    void throughTip(int key, ItemTipRock::Tag tag) {
        game.tap(slot(key));
        // The tip is looked up after the tap, which brings it up. The button is then sought inside
        // the tip only.
        auto* tip = game.find<ItemTipRock>();
        ASSERT_TRUE(tip);
        press(buttonIn(tip, tag));
    }
    void showItemsTab() {
        press(game.findTag<TabButton>(PlayerBagUILayer::enumBagUITag::TabStrip)->buttonAt(PlayerBagUILayer::Items));
        game.wait(0.5);
        game.settle();
    }
    // The qualifier is needed because this method hides the free function of the same name.
    void loseTheAnswer(int command, const std::function<void()>& send) { test::loseTheAnswer(game, command, send); }
};

}  // namespace oblin::test
