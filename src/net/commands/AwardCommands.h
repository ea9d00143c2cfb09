// The award centre: whether each kind of award waits, and claiming it.
#pragma once

#include <string_view>

#include "model/awards/AwardCentre.h"
#include "net/ReplyHandler.h"

namespace oblin {

class AwardCommands {
public:
    /// Unless the centre shows its online tab, the answer at most queues a pop-up for the city.
    static void postShowOnlineAward();
    /// Listens for the same answer coming unasked.
    static void setShowOnlineAward();
    static void postGetOnlineAward();
    static void postShowLoginAward();
    static void postGetLoginAward();
    static void postNoticeMainUiHaveAward();
    static void postArenaDayAward();
    static void postArenaGetAward();
    static void postShowLuckyAward();
    static void postGetLuckyAward();
    static void postGetCDKaward(std::string_view code);

private:
    static void onShowOnlineAward(const Reply& reply);
    static void onGetOnlineAward(const Reply& reply);
    static void onShowLoginAward(const Reply& reply);
    static void onGetLoginAward(const Reply& reply);
    static void onNoticeMainUiHaveAward(const Reply& reply);
    static void onArenaDayAward(const Reply& reply);
    static void onArenaGetAward(const Reply& reply);
    static void onShowLuckyAward(const Reply& reply);
    static void onGetLuckyAward(const Reply& reply);
    static void onGetCDKaward(const Reply& reply);
};

}  // namespace oblin
