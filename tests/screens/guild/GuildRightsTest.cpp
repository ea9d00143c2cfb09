// The sandbox checks every right from its own records, whatever a client sends, and keeps what it agreed to.
#include "GuildGame.h"
#include "core/notify/NotificationCenterEx.h"
#include "net/NetworkManager.h"

namespace oblin::test {
namespace {

// Sends orders as a plain member of Dawnwatch straight through the network, with no guild window
// open, so a refusal has to come from the sandbox and not from a check in the screens.
class GuildRights : public GuildTest {
protected:
    GuildRights() {
        enterCity();
        joinGuild("Dawnwatch", 6);
    }
    // What the guild's answers said, by type.
    std::map<FactionEvent, int> answers;
    // Declared after answers and so destroyed before it, since the handler writes into that map.
    Subscriptions listening;
};

TEST_F(GuildRights, APlainMembersOrdersAreRefusedAndChangeNothing) {
    listening.observe(kFactionEvent, [this](const NotifyData* data) {
        if (!data) return;
        const FactionEvent type = data->type<FactionEvent>();
        // The payload depends on the type: transfers and notices carry a bare number, the other
        // three a record with a result field.
        if (type == FactionEvent::Transferred || type == FactionEvent::NoticeSet) answers[type] = *data->as<int>();
        if (type == FactionEvent::MemberRemoved) answers[type] = data->as<Faction_Remove>()->result;
        if (type == FactionEvent::Audited) answers[type] = data->as<Faction_Audit>()->result;
        if (type == FactionEvent::RoleChanged) answers[type] = data->as<Faction_Role>()->result;
    });
    const sandbox::Guild before = guild("Dawnwatch");
    const int leader = before.leader()->uid;
    // Picks someone other than the hero: the last member, or the one at index 5 if the hero is
    // last. The guild therefore needs at least seven members.
    const int member = before.members.back().uid == uid() ? before.members.at(5).uid : before.members.back().uid;
    game.sandbox->alterGuilds([](sandbox::GuildBook& book) {
        book.named("Dawnwatch")->applications.push_back({809004, "Yara Quick", 31, 0});
    });
    // Copied after the application was added, so the comparison at the end covers the orders
    // alone.
    const sandbox::Guild withApplication = guild("Dawnwatch");

    network().postFactionTransfer(uid());
    network().postFactionTransfer(member);
    network().postFactionRemoveMember(leader);
    network().postFactionRemoveMember(member);
    network().postFactionSetAffiche("Mine now");
    network().postFactionAuditAppliction(809004, 1);
    network().postFactionChangeRole(member, kFactionManager);
    network().postFactionChangeRole(uid(), kFactionLeader);
    game.settle();

    // The map keeps the last answer of each type, so the second of two like orders overwrites the
    // first. An answer that did not come reads as 0 and fails here as well.
    EXPECT_EQ(answers[FactionEvent::Transferred], 4);
    EXPECT_EQ(answers[FactionEvent::MemberRemoved], 4);
    EXPECT_EQ(answers[FactionEvent::NoticeSet], 4);
    EXPECT_EQ(answers[FactionEvent::Audited], 4);
    EXPECT_EQ(answers[FactionEvent::RoleChanged], 4);
    EXPECT_TRUE(guild("Dawnwatch") == withApplication);
    EXPECT_EQ(game.sandbox->guilds().guildOf(809004), nullptr);
}

TEST_F(GuildRights, WhatTheServerAgreedToOutlivesARestartEvenInStrangeBytes) {
    // Neither byte is valid UTF-8 here: the first cannot occur in it, and the second is a lead
    // byte followed by a plain space.
    const std::string strange = "Bad\xFF\xC3 name";
    game.sandbox->alterGuilds([&](sandbox::GuildBook& book) {
        sandbox::Guild& dawn = *book.named("Dawnwatch");
        dawn.notice = "line one\nline two \xE4\xB8\x80 %s%n [b]x[/b]";
        dawn.name = strange;
        // One article bought and one not, so a lost flag would show in the comparison.
        book.offers[800201] = {{{1, 0, true}, {2, 1, false}}, 12345};
    });
    network().postFactionDonate(kDonateCoins, 30000);
    game.settle();
    sandbox::GuildBook before = game.sandbox->guilds();
    // Makes sure the donation has landed; otherwise the restart would be tested without one.
    ASSERT_EQ(before.named(strange)->donations.size(), 1u);

    const int me = uid();
    game.sandbox.restart();
    sandbox::GuildBook after = game.sandbox->guilds();
    // Leaving, as the restart made him, is when he was last seen.
    before.named(strange)->member(me)->lastSeen = after.named(strange)->member(me)->lastSeen;
    // Compares whole books, so any compared field lost or altered in storage fails the test.
    EXPECT_TRUE(after.guilds == before.guilds);
    EXPECT_TRUE(after.offers == before.offers);
    EXPECT_EQ(after.guilds.size(), 24u);
}

}  // namespace
}  // namespace oblin::test
