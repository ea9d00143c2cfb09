// The story tasks between the townspeople and the server: talking, accepting, handing in, and what each looks like.
#pragma once

#include "core/notify/Observing.h"
#include "engine/scene/Node.h"
#include "model/city/HudTopics.h"

namespace oblin {

class CityTasks : public Observing<engine::Node> {
public:
    bool init();

    // Selects the most pressing task of the player's current NPC, and has the HUD open the talk board.
    static void showTaskUILayer();
    // Files the player's tasks anew with the townspeople who give and take them. Each task's townspeople come with
    // its row, when the task list is read.
    static void refreshNPCAndTask();
    // Take the words that a task was taken, or handed in, off the running scene.
    static void releaseAcceptTaskAni();
    static void releaseCompleteTaskAni();
    // Whether the running scene still shows that a task was taken or handed in.
    static bool isAnnouncing();

private:
    void acceptTaskCallback(const TaskKind* step);
    void onAcceptTaskCompleted(const NetworkState* state);
    void onDeliverCompleted(const NetworkState* state);
    void onPushCompleteTaskResp(const NetworkState* state);
    void onGiveUpCompleted(const NetworkState* state);
    void onPushCompletedUpdateTaskstResp(const NetworkState* state);
};

}  // namespace oblin
