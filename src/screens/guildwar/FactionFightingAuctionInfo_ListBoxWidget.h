// One bid of the player's guild in the contest screen's list: who bid, how much and from which purse, and what the
// guild's bid came to.
#pragma once

#include "model/guildwar/GuildWar.h"
#include "ui/Screen.h"
#include "ui/kit/UiObject.h"

namespace oblin {

class FactionFightingAuctionInfo_ListBoxWidget : public Screen<com::tavelin::UiObject> {
public:
    static constexpr Size kSize{360, 40};

    static engine::Ref<FactionFightingAuctionInfo_ListBoxWidget> create(const SelfFactionBidMessageInfo& message) {
        return engine::create<FactionFightingAuctionInfo_ListBoxWidget>(message);
    }
    bool init(const SelfFactionBidMessageInfo& message);

    const SelfFactionBidMessageInfo& message() const { return message_; }

private:
    SelfFactionBidMessageInfo message_;
};

}  // namespace oblin
