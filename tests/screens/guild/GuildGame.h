// A hero of level 10 in the city, with the guild open to him, and the guild's host at hand.
#pragma once

#include "screens/common/Screens.h"
#include "screens/guild/FactionSys.h"
#include "support/Game.h"
#include "ui/layout/Buttons.h"

namespace oblin::test {

// A swipe on the guild main screen's pager turns one page.
inline void turnGuildPage(GameClient& game) {
    game.drag({760, 183}, {620, 183}, 8);
    game.wait(0.6);
}
// From the main screen, a button on that page of its pager.
inline void tapOnGuildPage(GameClient& game, int page, std::string_view button) {
    for (int turned = 0; turned < page; ++turned) turnGuildPage(game);
    game.tapPicture(button);
}

class GuildTest : public GameTest {
protected:
    static constexpr int kGuildFunction = 17;

    void enterCity(const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        game.startInCity([&](Sandbox::Hero& hero) {
            hero.level = 10;
            hero.camp = 1;
            hero.coin = 100000;
            hero.yuanbao = 1000;
            hero.functions.insert(kGuildFunction);
            if (prepare) prepare(hero);
        });
    }
    void openGuild(const std::function<void(Sandbox::Hero&)>& prepare = {}) {
        enterCity(prepare);
        reopen();
    }
    void reopen() {
        openScreen(screen::kGuild);
        game.settle();
    }
    // Puts the hero into the guild at that rank, as the last of its members. A new leader takes the old one's place.
    void joinGuild(const std::string& guild, int rank) {
        const int me = uid();
        game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
            sandbox::Guild& joined = *book.named(guild);
            for (sandbox::GuildMember& member : joined.members) {
                if (rank == sandbox::kLeader && member.rank == sandbox::kLeader) member.rank = sandbox::kMember;
            }
            joined.members.push_back({.uid = me, .name = Game::kHeroName, .level = 10, .rank = rank, .lastSeen = 0});
        });
    }
    void turnPage() { turnGuildPage(game); }
    void tapOnPage(int page, std::string_view button) { tapOnGuildPage(game, page, button); }

    sandbox::Guild guild(const std::string& name) { return *game.sandbox->guilds().named(name); }

    FactionSys& host() { return *game.find<FactionSys>(); }
    int uid() { return game.sandbox->hero(Game::kHeroName).uid; }
};

}  // namespace oblin::test
