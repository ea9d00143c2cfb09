// A hero of level 12 in the city with the guild and the guild war open to him, the war's areas on the sandbox's
// clock, and the ways to the lobby and to an area's contest screen.
#pragma once

#include "net/NetworkManager.h"
#include "sandbox/features/GuildWar.h"
#include "screens/guild/GuildGame.h"
#include "screens/guildwar/FactionChoseUiLayer.h"
#include "screens/guildwar/FactionFightingUiLayer_Contest.h"
#include "screens/guildwar/FactionMainItemUiLayer.h"
#include "support/WarSteps.h"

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
    FactionMainItemUiLayer* card(int area) { return warCard(game, area); }
    void tapCard(int area) { ASSERT_TRUE(tapWarCard(game, area)) << area; }
    void openContest(int area) { ASSERT_TRUE(oblin::test::openContest(game, area)) << area; }
    std::string textOf(FactionMainItemUiLayer* card, FactionMainItemUiLayer::Tag tag) {
        auto* words = card ? card->childByTag<engine::Label>(tag) : nullptr;
        return words && words->isVisible() ? words->text() : "<hidden>";
    }
};

}  // namespace oblin::test
