// The forge as the hero opens it from the menu, with his weapon worn in slot 1.
#pragma once

#include "engine/text/Label.h"
#include "model/player/CPersonalInfo.h"
#include "screens/forge/CReinforceUILayer.h"
#include "screens/forge/CUpGradeBaseTargetLayer.h"
#include "support/CitySteps.h"
#include "support/Game.h"
#include "support/LostAnswer.h"
#include "ui/Helper.h"
#include "ui/layout/Buttons.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/TimerWidget.h"

namespace oblin::test {

inline constexpr int kForgeFunction = 4;
inline constexpr int kWeaponSlot = 1;

class ForgeTest : public GameTest {
protected:
    using Part = CReinforceUILayer::Part;
    using Tag = CUpGradeBaseUILayer::Tag;

    // The defaults are set before prepare runs, so a test can override the level, the coins or
    // even the function.
    void open(const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        game.startInCity([&](Sandbox::Hero& hero) {
            hero.functions.insert(kForgeFunction);
            hero.level = 8;
            hero.coin = 5000;
            if (prepare) prepare(hero);
        });
        tapFunction(game, kForgeFunction);
        game.settle();
        ASSERT_TRUE(forge());
    }
    CReinforceUILayer* forge() { return game.find<CReinforceUILayer>(); }
    // A missing owner gives null instead of a crash, and press() turns that null into a test
    // failure before it touches the item.
    Button* buttonOf(engine::Node* owner, int tag) { return owner ? owner->childByTag<Button>(tag) : nullptr; }
    void press(Button* button) {
        ASSERT_TRUE(button);
        game.tap(&button->item());
    }
    // Slots and tabs have consecutive tags, so selectSlot(1) presses the button tagged FirstSlot +
    // 1.
    void pressTag(Tag tag, int offset = 0) { press(buttonOf(forge(), static_cast<int>(tag) + offset)); }
    void selectSlot(int slot) { pressTag(Tag::FirstSlot, slot); }
    void showTab(enumUpgradeType tab) { pressTag(Tag::FirstTab, static_cast<int>(tab)); }
    void pressOk() { pressTag(Tag::Ok); }
    void tickAssistance() { pressTag(Tag::Assistance); }
    // The text is copied into a string, so a line read before an upgrade can be kept and compared
    // with the one after it.
    std::string line(int number) { return std::string(forge()->target()->textOf(number)); }
    std::string resultLine(int number) { return std::string(forge()->resultTarget()->textOf(number)); }
    // A snapshot by value: call it again after an action to see what the server changed.
    Sandbox::Hero server() { return game.sandbox->hero(Game::kHeroName); }
    sandbox::BagGrid serverWeapon() { return server().worn.at(kWeaponSlot); }
    // Unlike server(), this refers to the client's own live equipment, so a value to compare later
    // must be copied out first. at() throws if the slot is empty.
    const CEquipInfo& weapon() { return player().mainHero()->equipment.at(kWeaponSlot); }
};

}  // namespace oblin::test
