/*
 * Sends the city's opening questions in two batches, one when the HUD is laid out and one when it
 * comes on stage. No function here handles a reply. What must not be asked at every visit is
 * guarded by a flag that is read and flipped in one expression.
 */
#include "screens/city/CityRequests.h"

#include <utility>

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"

namespace oblin {
namespace {

constexpr int kNoticeAtLogin = 0;

void askForEvents() {
    network().postGetFirstCostStatusInfo();
    network().pushGeGetFirstCostStatusInfo();
    network().postGetLimitActivityInfo();
    network().pushGetLimitActivityInfo();
    network().postGetOpenList();
    network().pushGetOpenList();
}

void tryToNowIfHaveActivity() {
    network().postPushActivityGetOpenState_Pvp();
    network().postActivityGetOpenState_Pvp();
    network().postPushActivityGetOpenState_FactionFighting();
    network().postActivityGetOpenState_FactionFighting();
}

void tryToNowIfHaveEmail() {
    network().postLoginNotifyEmailSystem();
    network().setSockCliRecLoginNotifyEmailSystem();
}

void tryToKnowIfHaveNewServerActivites() {
    network().postNewServerNoticeAward();
    network().setNewServerNoticeAward();
}

void tryToKnowIfHaveDoneDailyTask() {
    network().setPushUpdateDailyTaskCompleted();
    network().postGetUpdateDailyTaskCompleted();
}

}  // namespace

void askForWaitingAwards() {
    network().postShowLoginAward();
    network().postArenaDayAward();
    network().postShowLuckyAward();
    network().postGetReputationPos();
    network().postShowOnlineAward();
}

void sendCityRequests() {
    network().postPMD_Broadcast();
    // Without a main hero there is nothing to save, and the other requests go out all the same.
    if (const CRoleInfo* hero = player().mainHero()) network().saveUserInfo(hero->occupation, hero->name, hero->level);
    askForEvents();
    askForWaitingAwards();
    tryToNowIfHaveActivity();
    tryToNowIfHaveEmail();
    tryToKnowIfHaveNewServerActivites();
    tryToKnowIfHaveDoneDailyTask();
    // The exchange clears the flag as it reads it, so the next build of the city does not ask
    // again unless the flag has been set anew.
    if (std::exchange(globals().systemNoticeCheckPending, false)) network().postGetSystemNotice(kNoticeAtLogin);
}

void sendArrivalRequests() {
    // The static outlives the city, so the history is asked for at the first arrival in a run of
    // the program and not again.
    static bool firstArrival = true;
    if (std::exchange(firstArrival, false)) network().postGetHistoryHangUpInfo();
    network().postPushUpdateFuncsProtocol();
    network().postActivtyScheduleEffect();
    network().setPostActivtyScheduleEffect();
    // The exchange gives the old value and leaves true behind: the block runs when the flag was
    // false, and again only after something has reset it.
    if (!std::exchange(CNewGuideIDList::getInstance()->requested, true)) {
        network().postPushNoticeNewGuide();
        network().postNoticeNewGuide();
    }
}

}  // namespace oblin
