/*
 * Fetches pages of three kinds of ranking and turns the replies into one page record for
 * listeners. A request pairs a command number with a handler; the handler picks the list and the
 * row reader, and postPage builds and posts the page. Only the tower request goes through
 * postAndWait, so only its handler has a waiting layer to take down.
 */
#include "net/commands/RankingCommands.h"

#include "net/Command.h"
#include "net/commands/Readers.h"

namespace oblin {
namespace {

enum Command { kRanking = 28, kArenaRanking = 2601, kTowerRanking = 4407 };

PlayerRankingInfo readRow(const Fields& entry) {
    return {.rank = entry.strictInt("P", -1),
            .value = entry.strictInt("V", -1),
            .playerId = entry.strictInt("ID", -1),
            .name = entry.getStringField("NA"),
            .occupation = entry.strictInt("OCCU", -1),
            .guildName = entry.getStringField("BN"),
            .camp = entry.strictInt("ZID", -1)};
}

PlayerRankingInfo readTowerRow(const Fields& entry) {
    // Here "ID" is the floor and "UID" the player, while in readRow "ID" is the player.
    return {.rank = entry.strictInt("P", -1),
            .playerId = entry.strictInt("UID", -1),
            .name = entry.getStringField("NA"),
            .guildName = entry.getStringField("BN"),
            .floorId = entry.strictInt("ID", -1),
            .towerScore = entry.strictInt("TS", -1),
            .fightPower = entry.strictInt("FV")};
}

void postPage(const Reply& reply, RankingList list, PlayerRankingInfo (&read)(const Fields&)) {
    AllPlayerRankingInfo page;
    // An unreadable reply still posts a page, left at its defaults, so listeners get their event
    // either way.
    if (reply.readable()) page = {reply.getIntField("RES"), reply.getIntField("ME"), list, readList(reply, "FS", read)};
    // The page is a local passed by address, so a listener must copy what it wants to keep.
    postData(kRankingEvent, RankingEvent::Page, &page);
}

}  // namespace

void RankingCommands::postGetRankList(RankingList list, int firstRank) {
    postProtocol(kRanking, {{"T", static_cast<int>(list)}, {"F", firstRank}}, onGetRankList);
}

void RankingCommands::onGetRankList(const Reply& reply) {
    // The list is taken from the reply's "T", because the handler does not know which list was
    // asked for.
    postPage(reply, static_cast<RankingList>(reply.getIntField("T")), readRow);
}

void RankingCommands::postGetRankList_Arena() {
    postProtocol(kArenaRanking, {}, onGetRankList_Arena);
}

void RankingCommands::onGetRankList_Arena(const Reply& reply) {
    postPage(reply, RankingList::Arena, readRow);
}

void RankingCommands::postClimbingGetRankingListInfo(int firstRank) {
    postAndWait(kTowerRanking, {{"F", firstRank}}, onClimbingGetRankingListInfo);
}

void RankingCommands::onClimbingGetRankingListInfo(const Reply& reply) {
    postPage(reply, RankingList::Tower, readTowerRow);
    // Reached for an unreadable reply too, since postPage does not report failure; otherwise the
    // waiting layer would stay up.
    NetworkDelegate::current().hideWaiting();
}

}  // namespace oblin
