// What keeps the player's own data, functions, equipment and attributes up to date.
#pragma once

#include "net/ReplyHandler.h"

namespace oblin {

class PlayerCommands {
public:
    // These three only listen: for changes of the player's data, for steps of the guide, and for gift bags.
    static void postPushUInfoChange();
    static void postPushNoticeNewGuide();
    static void postPushUpdateGiftBagProtocol();
    /// Asks whether a step of the guide is due; the answer is a push.
    static void postNoticeNewGuide();

    /// Listens for functions that change state, and tells the server so by asking for their list.
    static void postPushUpdateFuncsProtocol();
    static void postGetFunctionListProtocol();
    /// Asks about the functions that wait to be opened.
    static void postGetFuncOpenStateProtocol();
    /// Reads a list of functions. The server's is not awaited: the user information has brought the same.
    static void onGetFunctionListCompleted(const Reply& reply);

    static void postGetEquipmentInfo();
    /// The attribute details of any player.
    static void postUpdateRoleAttributeInfo(int uid);
    /// The main hero's numbers for the coming fight.
    static void postUpdateRoleFightInfo(int purpose);

private:
    static void onPushCompleteUInfoChageResp(const Reply& reply);
    static void onPushNoticeNewGuideCompleted(const Reply& reply);
    static void onPushUpdateGiftBagResp(const Reply& reply);
    static void onPushUpdateFuncsResp(const Reply& reply);
    static void onGetFuncOpenStateCompleted(const Reply& reply);
    static void onGetEquipmentInfoCompleted(const Reply& reply);
    static void onUpdateRoleAttributeInfo(const Reply& reply);
    static void onUpdateRoleFightInfo(const Reply& reply);
};

}  // namespace oblin
