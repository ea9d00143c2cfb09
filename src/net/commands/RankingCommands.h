// The ranking lists. Each page is posted on kRankingEvent; nothing is stored.
#pragma once

#include "model/ranking/Rankings.h"
#include "net/ReplyHandler.h"

namespace oblin {

class RankingCommands {
public:
    /// A page of the list by fight power, level or reputation; see `firstRankOfPage`.
    static void postGetRankList(RankingList list, int firstRank);
    /// The arena's list has only one page.
    static void postGetRankList_Arena();
    /// Shows the waiting layer until it is answered.
    static void postClimbingGetRankingListInfo(int firstRank);

private:
    static void onGetRankList(const Reply& reply);
    static void onGetRankList_Arena(const Reply& reply);
    static void onClimbingGetRankingListInfo(const Reply& reply);
};

}  // namespace oblin
