// The timed events: the daily schedule and its wheel, the first recharge, funds, benefits and new-server races.
#pragma once

#include "model/activity/ActivitySchedule.h"
#include "model/activity/Benefits.h"
#include "model/activity/FirstCost.h"
#include "model/activity/Funds.h"
#include "model/activity/NewServerActivities.h"
#include "net/ReplyHandler.h"

namespace oblin {

/// The methods that begin with "set" or "push" only listen; "cancel" and "delete" end that.
class EventCommands {
public:
    static void postActivtySchedule();
    static void postActivtyScheduleLottery();
    // Asks once for the hint; the answer arrives as the same event that the listener below posts.
    static void postActivtyScheduleEffect();
    static void setPostActivtyScheduleEffect();
    static void cancelPostActivtyScheduleEffect();

    // Sends the same command as postGetFirstCostInfo, but its answer is posted as Status and
    // without goods.
    static void postGetFirstCostStatusInfo();
    static void postGetFirstCostInfo();
    static void postGetFirstCostAward();
    static void pushGeGetFirstCostStatusInfo();
    static void deleteGeGetFirstCostStatusInfo();

    static void postGetLimitActivityInfo();
    // `kind` goes out as "T"; the answer posts the fund's steps along with its result.
    static void postGetFundInfo(int kind);
    static void postBuyFundAward(int id, int count);
    static void pushGetLimitActivityInfo();

    static void postGetOpenList();
    static void pushGetOpenList();
    // Besides posting an event, the answer adds its kinds to the store of kinds with an award.
    static void postNewServerNoticeAward();
    static void setNewServerNoticeAward();

    // These show the waiting layer until they are answered.
    static void postGetOpenDetailInfo(int kind);
    // `id` comes back in the posted claim, so a screen can tell which benefit was answered.
    static void postGetBenefitInfo(int kind, int id);
    static void postNewServerGetActivityInfo(int kind);
    static void postNewServerGetAward(int id);

private:
    // The handlers are static so that they can be passed as plain callbacks, with no object to
    // outlive the request.
    static void onActivtySchedule(const Reply& reply);
    static void onActivtyScheduleLottery(const Reply& reply);
    static void onActivtyScheduleEffect(const Reply& reply);
    static void onGeGetFirstCostStatusInfo(const Reply& reply);
    static void onGeGetFirstCostInfo(const Reply& reply);
    static void onGetFirstCostAward(const Reply& reply);
    static void onGeGetLimitActivityInfo(const Reply& reply);
    static void onGeGetFundInfo(const Reply& reply);
    static void onGetFundAward(const Reply& reply);
    static void onPostGetOpenList(const Reply& reply);
    static void onGetOpenDetailInfo(const Reply& reply);
    // Takes the requested id as well, so it is bound through a lambda and not passed directly.
    static void onGetBenefitInfo(const Reply& reply, int id);
    static void onNewServerGetActivityInfo(const Reply& reply);
    static void onNewServerNoticeAward(const Reply& reply);
    static void onNewServerGetAward(const Reply& reply);
};

}  // namespace oblin
