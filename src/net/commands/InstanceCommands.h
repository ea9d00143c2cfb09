// Solo and elite instances: their lists, entering with the monster waves, the awards, reviving and leaving.
#pragma once

#include "model/instance/InstanceTopics.h"
#include "net/ReplyHandler.h"

namespace oblin {

/// The city and the instance that a request is about are the player's current ones.
class InstanceCommands {
public:
    static void postGetInstListPotocol();
    /// Listens for the list that the server sends when an instance opens.
    static void postPushAddNewInsPotocol();
    static void postEnterInsPotocol();
    static void postGetInsAwardPotocol(int evaluation);
    static void postExitInstPotocol();
    static void postRereviveRolePotocol(ReviveFight fight, bool paid);

    static void postGetEliteinsListProtocol();
    static void postEnterEliteinsProtocol();
    static void postGetEliteinsAwardProtocol(int evaluation, int seconds);
    static void postExitEliteinsProtocol();
    static void postEliteinsReopneinsProtocol(int chapterId, int stageId);

private:
    static void onGetInstListCompleted(const Reply& reply);
    static void onPushAddNewInsCompleted(const Reply& reply);
    static void onEnterInsCompleted(const Reply& reply);
    static void onGetInsAwardCompleted(const Reply& reply);
    static void onpostRereviveRole(const Reply& reply);
    static void onGetEliteinsListCompleted(const Reply& reply);
    static void onEnterEliteinsCompleted(const Reply& reply);
    static void onGetEliteinsAwardCompleted(const Reply& reply);
    static void onEliteinsReopneinsCompleted(const Reply& reply);
};

}  // namespace oblin
