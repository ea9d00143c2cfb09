// Sweeping a cleared instance. Nothing is stored: the answers go to the sweep screen and the city's HUD.
#pragma once

#include "model/sweep/HangUp.h"
#include "net/ReplyHandler.h"

namespace oblin {

class SweepCommands {
public:
    static void postGetInstHangUpInfo(int instanceId, int taskId);
    static void postStartHangUp(const HangUp_Start& start);
    static void postHangUpSpeedUp(const HangUp_Start& start) { postStartHangUp(start); }
    /// Listens for finished turns.
    static void postUpdateOneTurnAward();
    /// Finishes the remaining turns at once, for yuanbao.
    static void postHangUpNewSpeedUp(int instanceId);
    /// Asks for the sweep that ran while the player was away.
    static void postGetHistoryHangUpInfo();
    static void postHangUpStop(int instanceId);

private:
    static void onGetInstHangUpInfo(const Reply& reply);
    static void onPushHangUpUpdate(const Reply& reply);
    static void onUpdateOneTurnAward(const Reply& reply);
    static void onHangUpNewSpeedUp(const Reply& reply);
    static void onGetHistoryHangUpInfo(const Reply& reply);
    static void onHangUpStop(const Reply& reply);
};

}  // namespace oblin
