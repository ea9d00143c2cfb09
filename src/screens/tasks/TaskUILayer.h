// The talk board of the townsperson whom the player has walked up to. It opens with a greeting and up to three
// choices; a chosen task is then talked through page by page, and after the last the city takes its next step.
#pragma once

#include <array>
#include <vector>

#include "model/tasks/TaskTalk.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class TaskUILayer : public BaseGameUILayer {
public:
    static engine::Ref<TaskUILayer> create() { return engine::create<TaskUILayer>(); }
    bool init();

    void setTalkContent(std::string_view words);

private:
    void showTownsperson(int npcId);
    void showChoices(const NPCStruct& npc);
    // In the next free row, if there is one.
    void addChoice(std::string_view caption, Color color, std::function<void()> onChosen);
    void trade(int npcType);

    void setTaskContain(const TaskRow& row);
    void setTaskAward(const TaskRow& row);
    void turnPage(TaskKind kind);
    void clearChoices();

    Node* board_ = nullptr;
    std::array<engine::Label*, kTalkLineCount> lines_{};
    std::vector<Button*> choices_;
    std::vector<TalkPage> pages_;
    std::size_t pagesShown_ = 0;
};

}  // namespace oblin
