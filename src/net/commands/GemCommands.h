// The gem draw. The answers keep `GemInfo` current.
#pragma once

#include "model/equipment/GemInfo.h"
#include "net/ReplyHandler.h"

namespace oblin {

class GemCommands {
public:
    static void postOldGemInfo();
    /// `paid` is 1 when the player has agreed to the price in yuanbao.
    static void postGetGem(int kindId, int paid);

private:
    static void onOldGemInfo(const Reply& reply);
    static void onGetGem(const Reply& reply);
};

}  // namespace oblin
