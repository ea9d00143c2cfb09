// A hero of level 10 in the city, with the guild open to him, and the guild's host at hand.
#pragma once

#include "screens/common/Screens.h"
#include "screens/guild/FactionSys.h"
#include "support/Game.h"
#include "ui/layout/Buttons.h"

namespace oblin::test {

class GuildTest : public GameTest {
protected:
    static constexpr int kGuildFunction = 17;

    void openGuild(const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        game.startInCity([&](Sandbox::Hero& hero) {
            hero.level = 10;
            hero.camp = 1;
            hero.functions.insert(kGuildFunction);
            if (prepare) prepare(hero);
        });
        reopen();
    }
    void reopen() {
        openScreen(screen::kGuild);
        game.settle();
    }
    FactionSys& host() { return *game.find<FactionSys>(); }
    int uid() { return game.sandbox->hero(Game::kHeroName).uid; }
};

}  // namespace oblin::test
