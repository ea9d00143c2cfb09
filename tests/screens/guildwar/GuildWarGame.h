// A hero of level 12 in the city with the guild and the guild war open to him, the war's areas on the sandbox's
// clock, and the ways to the lobby and to an area's contest screen.
#pragma once

#include "net/NetworkManager.h"
#include "sandbox/features/GuildWar.h"
#include "screens/guild/GuildGame.h"
#include "screens/guildwar/FactionChoseUiLayer.h"
#include "screens/guildwar/FactionFightingUiLayer_Contest.h"
#include "screens/guildwar/FactionMainItemUiLayer.h"
#include "ui/kit/UiListBox.h"

namespace oblin::test {

class GuildWarTest : public GuildTest {
protected:
    static constexpr int kActivities = 42;
    static constexpr int kWarFunction = 308;
    static constexpr int kValley = 9101;  // bids on Mondays
    static constexpr int kPass = 9102;    // on Thursdays
    static constexpr int kLake = 9103;    // on Saturdays

    void enterWarCity() {
        enterCity([](Sandbox::Hero& hero) {
            hero.level = 12;
            hero.functions.insert(kWarFunction);
        });
    }
    void setPhase(int area, int phase) { game.sandbox->setWarPhase(area, phase); }
    void setHolder(int area, const std::string& guildName) {
        game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
            book.wars[area].id = area;
            book.wars[area].holder = book.named(guildName)->id;
            book.wars[area].holderName = guildName;
        });
    }
    FactionChoseUiLayer* lobby() { return game.find<FactionChoseUiLayer>(); }
    FactionFightingUiLayer_Contest* contest() { return game.find<FactionFightingUiLayer_Contest>(); }
    void openLobby() {
        openScreen(screen::kGuildWarMap);
        game.settle();
        ASSERT_TRUE(lobby());
    }
    FactionMainItemUiLayer* card(int area) {
        com::tavelin::UiListBox* list = lobby() ? lobby()->areas() : nullptr;
        for (int index = 0; list && index < list->getItemCount(); ++index) {
            auto* each = dynamic_cast<FactionMainItemUiLayer*>(list->getItemObjectAtIndex(index));
            if (each && each->area().areaId == area) return each;
        }
        return nullptr;
    }
    // Drags the list until the card stands whole on the screen, and taps it.
    void tapCard(int area) {
        ASSERT_TRUE(card(area)) << area;
        for (int drags = 0; drags < 4 && card(area)->toWorld({}).x + FactionMainItemUiLayer::kSize.width > 800;
             ++drags) {
            game.drag({600, 240}, {300, 240});
            game.wait(0.5);
        }
        game.tap(card(area)->toWorld(FactionMainItemUiLayer::kSize.center()));
        game.settle();
    }
    void openContest(int area) {
        openLobby();
        tapCard(area);
        ASSERT_TRUE(contest());
    }
    std::string textOf(FactionMainItemUiLayer* card, FactionMainItemUiLayer::Tag tag) {
        auto* words = card ? card->childByTag<engine::Label>(tag) : nullptr;
        return words && words->isVisible() ? words->text() : "<hidden>";
    }
};

}  // namespace oblin::test
