/*
 * Plays guild and guild shop commands against scripted replies and checks the request body, the
 * event heard and the record delivered with it. The fixture inherits the command classes, so a
 * test can call their functions by plain name, and it watches both event topics before a test
 * begins. Most tests go through one helper that sends an unreadable reply first and a good one
 * second. The shop test writes its own script, because its answers also involve a wait and shared
 * lists.
 */
#include "net/commands/GuildCommands.h"

#include "core/ResourceManager.h"
#include "net/codec/Fields.h"
#include "net/commands/GuildShopCommands.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

class Guild : public CommandTest, protected GuildCommands, protected GuildShopCommands {
protected:
    Guild() { watch(kFactionEvent, kFactionShopEvent); }

    // Expects an event even for an unreadable reply, with ":none" after the event number. Callers
    // therefore need a command that reports failure this way.
    template <class Record>
    void expectAnswer(const std::function<void()>& call, int command, std::string_view request, int event,
                      std::string_view reply, const Record& expected) {
        SCOPED_TRACE(command);
        // This reference is taken before the exchanges and compared after them, so it shows what
        // the latest reply delivered. The good reply must come second.
        const auto& record = capture<Record>(kFactionEvent, event);
        EXPECT_EQ(exchange(call, command, request, kUnreadable), fmt::format("185/{}:none", event));
        EXPECT_EQ(exchange(call, command, request, reply), fmt::format("185/{}", event));
        EXPECT_EQ(record, expected);
    }
};

TEST_F(Guild, ShortAnswers) {
    log.expect("audit is unreadable");
    log.expect("change of role is unreadable");
    // One reply serves nearly all calls below. Its values all differ, so a record built from the
    // wrong key shows a wrong number: the donation must end with 7 from 'SW', the audit with 6
    // from 'TYPE'.
    constexpr std::string_view kReply = "{'RES':3,'POS':2,'FA_ID':4,'UID':5,'TYPE':6,'SW':7,'OPEN':1}";
    expectAnswer(postFactionGetMyRole, 1100, kNoBody, 0, kReply, kFactionManager);
    expectAnswer([] { postFactionCreate("Oaks"); }, 1104, "{'NAME':'Oaks'}", 3, kReply, 3);
    expectAnswer([] { postFactionApplyJoin(4); }, 1105, "{'FA_ID':4}", 4, kReply, Faction_ApplyJoin{3, 4});
    expectAnswer([] { postFactionTransfer(5); }, 1108, "{'UID':5}", 7, kReply, 3);
    expectAnswer(postFactionQuit, 1109, kNoBody, 8, kReply, 3);
    expectAnswer([] { postFactionRemoveMember(5); }, 1111, "{'UID':5}", 10, kReply, Faction_Remove{3, 5});
    expectAnswer([] { postFactionSetAffiche("Hi"); }, 1112, "{'NIC':'Hi'}", 19, kReply, 3);
    expectAnswer([] { postFactionAuditAppliction(5, 1); }, 1113, "{'UID':5,'TYPE':1}", 12, kReply,
                 Faction_Audit{3, 5, 6});
    expectAnswer([] { postFactionChangeRole(5, kFactionMember); }, 1116, "{'UID':5,'TYPE':6}", 15, kReply,
                 Faction_Role{3, 5, 6});
    expectAnswer([] { postFactionDonate(kDonateYuanbao, 9); }, 1119, "{'DV_TY':2,'DV_NUM':9}", 18, kReply,
                 Faction_Donate{3, 7});
    expectAnswer([] { postFactionDelate(5); }, 1120, "{'UID':5}", 20, kReply, 3);
    expectAnswer(setPushFactionImJoinOrKickout, 1127, kPush, 13, kReply, 1);
    // Without 'FA_ID' the answer is still delivered, with kMissingInt in place of the id.
    expectAnswer([] { postFactionApplyJoin(4); }, 1105, "{'FA_ID':4}", 4, "{'RES':3}",
                 Faction_ApplyJoin{3, kMissingInt});
}

TEST_F(Guild, ListAndSearchSpellTheCampDifferently) {
    // Both camp keys are present with different values, so the expected campId tells which one was
    // read: 1 from 'CA_ID' in the list, 3 from 'CPID' in the search.
    const std::string guild =
        "'INX':11,'FA_ID':4,'NAME':'Oaks','LDER':'Li','LV':2,'NUM':8,'TNUM':30,'CA_ID':1,'CPID':3,'ALY':1";
    FactionSimpleInfo oaks{4, "Oaks", 11, 1, 2, 8, 30, "Li", true};
    // The list is keyed by 'INX' and the first entry wins, so guild 5 at index 11 is dropped. In
    // the third entry 3.0 and 6.0 are doubles where integers are wanted, and 'ALY' is not 1, so
    // only the index remains.
    expectAnswer([] { postFactionGetList(11); }, 1102, "{'ROW':11}", 1,
                 "{'FA_LS':[{" + guild + "},{'INX':11,'FA_ID':5},{'INX':12,'ALY':2,'LV':3.0,'FA_ID':6.0}]}",
                 FactionList{{11, oaks}, {12, {.index = 12}}});

    const auto search = [] { postFactionSearch("Oaks", -1); };
    oaks.campId = 3;
    expectAnswer(search, 1103, "{'NAME':'Oaks','FA_ID':-1}", 2, "{'RES':0," + guild + "}", oaks);
    // A refused search delivers an empty record although the reply carries a whole guild.
    expectAnswer(search, 1103, "{'NAME':'Oaks','FA_ID':-1}", 2, "{'RES':1," + guild + "}", FactionSimpleInfo{});
}

TEST_F(Guild, TheDetailTellsTimesInWholeHours) {
    usePackData();
    const std::string hours = text("FACTION_MEMBER_HOUR");
    // Applicants are keyed by their user id, members by their place in the reply, so 8, 2, 1 stay
    // in that order. An 'OFFL' of 1800 seconds reads as 1 hour and 7300 as 2, a 'CTIME' of -4000
    // as 0, and -1 in 'OFFL' means online.
    const FactionDetail detail{{.id = 4, .name = "Oaks", .index = 11, .level = 2, .memberCount = 3, .memberLimit = 30},
                               50,
                               60,
                               70,
                               "Hi",
                               {{9, {9, "Wu", 5, "0" + text("FACTION_APPLICANT_HOUR")}}},
                               {{0, {8, "Li", kFactionLeader, 20, 300, text("FACTION_MEMBER_ONLINE"), true}},
                                {1, {.uid = 2, .lastSeen = "1" + hours}},
                                {2, {.uid = 1, .lastSeen = "2" + hours}}}};
    expectAnswer(postFactionGetDetail, 1106, kNoBody, 6,
                 "{'FAID':4,'NAME':'Oaks','INX':11,'LV':2,'NUM':3,'TNUM':30,'WE':50,'EXP':60,'UE':70,'NIC':'Hi',"
                 "'MEMLS':[{'UID':8,'NAME':'Li','POS':1,'LV':20,'TGRY':300,'OFFL':-1},{'UID':2,'OFFL':1800},"
                 "{'UID':1,'OFFL':7300}],'REQLS':[{'UID':9,'NAME':'Wu','LV':5,'CTIME':-4000}]}",
                 detail);
}

TEST_F(Guild, TheDonationPanelHasNoNegativeNumbers) {
    // 'W_C' of -4 becomes 0, and so does the number the reply leaves out. The log entry is keyed
    // by its position 0, not by user 8.
    expectAnswer(postFactionGetDonateInfo, 1118, kNoBody, 17,
                 "{'CO_RT':1,'YB_RT':2,'POP':3,'W_C':-4,'W_M':5,'DV_TOD_LS':[{'UID':8,'NAME':'Li','DEVOTE':9}]}",
                 FactionDonate{1, 2, 3, 0, 5, 0, {{0, {8, "Li", 9}}}});
}

TEST_F(Guild, TheShopTakesGoodsOnlyFromAGrantedAnswer) {
    const auto& state = capture<FactionShopState>(kFactionShopEvent, FactionShopEvent::State);
    const auto& purchase = capture<FactionShopPurchase>(kFactionShopEvent, FactionShopEvent::Bought);
    const auto& refresh = capture<int>(kFactionShopEvent, FactionShopEvent::Refreshed);
    // Sends the same reply to all three shop requests. The expected words also fix the order: the
    // wait ends after the event has been posted.
    const auto playEachOnce = [this](std::string_view reply) {
        run({{postGetFactionShopInfo, 4000, kNoBody, {{reply, "wait 190/0 unwait"}}},
             {[] { postBuyFactionMerchandise(2); }, 4001, "{'SEQ':2}", {{reply, "wait 190/1 unwait"}}},
             {postRefreshFactionMerchandise, 4002, kNoBody, {{reply, "wait 190/2 unwait"}}}});
    };
    const std::string rest = ",'C':1,'CV':2,'LT':3,'FL':4,'GL':[{'ID':5,'SEQ':6,'BF':0}],'A':[{'ID':7,'N':8}]}";
    playEachOnce("{'RES':0" + rest);
    playEachOnce("{'RES':9" + rest);
    // The refused round came last, so the result is 9, yet the other numbers of the state are
    // still filled from that reply.
    EXPECT_EQ(state, (FactionShopState{9, 1, 2, 3, 4}));
    EXPECT_EQ(purchase, (FactionShopPurchase{9, 2, -1}));
    EXPECT_EQ(FactionShopLists::g_arrMdInfos, (std::vector<MerchandiseInfo>{{.rowId = 5, .slot = 6, .bought = 0}}));
    EXPECT_EQ(FactionShopLists::g_arrMdBuyInfos, (std::vector<MerchandiseBuyInfo>{{7, 8}}));

    playEachOnce(kUnreadable);
    // An unreadable answer gives result -1 in all three records but readMark 0, whereas the
    // refusal above gave readMark -1.
    EXPECT_EQ(std::tie(state->result, purchase->result, purchase->readMark, *refresh), std::tuple(-1, -1, 0, -1));
}

}  // namespace
}  // namespace oblin::test
