/*
 * Builds the board with empty talk lines, then fills it for the player's current townsperson:
 * choices from the trade table and the task rows, name and greeting from the database. A trade
 * opens its screen and removes the layer. A task loads its pages and shows its award, and from
 * then on a single answer button turns the pages. Past the last page the layer posts the task's
 * kind and removes itself.
 */
#include "screens/tasks/TaskUILayer.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "model/player/CPersonalInfo.h"
#include "model/tasks/CTaskInfos.h"
#include "screens/common/CityHud.h"
#include "screens/tasks/TaskAwardLine.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr TextStyle kWords = bold(15);
constexpr float kBoardWidth = 340;
// The first line is indented.
constexpr Vec2 kLineStarts[kTalkLineCount] = {{38, 317}, {10, 293}, {10, 269}, {10, 245}};
constexpr TaskAwardLine::Look kAwardLine{
    .slots = {{{10, 46, 131}, {131, 169, 227}, {227, 266, kBoardWidth}}}, .style = kWords, .skipsNamelessGoods = false};

constexpr ButtonLook kChoiceButton{"9905010", "9905011"};
constexpr Vec2 kChoicePlaces[] = {{429, 172}, {429, 124}, {429, 76}};

// By the townsperson's type.
constexpr std::pair<int, std::string_view> kTradeTexts[] = {
    {1, "MAINGAME_TOOL_BUSINESS_NPC"},    {2, "MAINGAME_ROCK_BUSINESS_NPC"},  {3, "MAINGAME_LIEMING_BUSINESS_NPC"},
    {4, "MAINGAME_STORAGE_BUSINESS_NPC"}, {5, "MAINGAME_EQUIP_BUSINESS_NPC"},
};

struct StateLook {
    std::string_view textKey;
    Color color;
};

constexpr StateLook lookOf(TaskKind kind) {
    switch (kind) {
        case TaskKind::HandIn: return {"TASKUI_STATE_COMPLETE", kGreen};
        case TaskKind::InProgress: return {"TASKUI_STATE_ACCEPTED", kYellow};
        default: return {"TASKUI_STATE_WILL_ACCEPT", kOrange};
    }
}

std::string captionOf(const TaskRow& row) {
    // Stands in for a row whose task is not found, so that a caption can still be made.
    static const CTaskInfo kUnknown;
    const CTaskInfo& task = row.task() ? *row.task() : kUnknown;
    return formatText("%s %s %s", taskLineText(task), task.name, text(lookOf(row.kind).textKey));
}

}  // namespace

bool TaskUILayer::init() {
    createDialogWithCloseBtn({619, 406}, "9805234");
    board_ = place(picture("10801002"), {429, 214});
    for (std::size_t i = 0; i < kTalkLineCount; ++i) {
        lines_[i] = place(board_, label("", kWords), kLineStarts[i]).anchor(kLeftTop);
    }
    place(picture("10801001"), {135, 214});
    showChoices(player().currentNpc);
    showTownsperson(player().currentNpc.id);
    return true;
}

void TaskUILayer::setTalkContent(std::string_view words) {
    const auto lines = breakTalk(words);
    // Every line is set each time, so nothing of the page before is left standing.
    for (std::size_t i = 0; i < kTalkLineCount; ++i) lines_[i]->setText(lines[i]);
}

// ---- The greeting

void TaskUILayer::showTownsperson(int npcId) {
    const auto npc = db().first("SELECT NAME, CONTENT, HEAD_ID FROM tbl_npc WHERE ID=@id", npcId);
    // Without a database row there is no name, picture or greeting, but the choices are already on
    // the board.
    if (!npc) return;
    place(board_, label(npc.getText("NAME"), kWords), {10, 341}).anchor(kLeftTop);
    place(picture(kNpcIconFolder + npc.getText("HEAD_ID") + ".png"), {135, 214});
    setTalkContent(npc.getText("CONTENT"));
}

void TaskUILayer::showChoices(const NPCStruct& npc) {
    for (const auto& [type, textKey] : kTradeTexts) {
        // The types in the table differ, so at most one trade matches. It takes the top row and
        // leaves two for tasks; without it tasks have all three.
        if (type == npc.type) addChoice(text(textKey), kWhite, [this, type = type] { trade(type); });
    }
    for (const TaskRow& row : taskRowsOf(npc)) {
        // The row is captured by value, because the button's handler outlives this loop.
        addChoice(captionOf(row), lookOf(row.kind).color, [this, row] { setTaskContain(row); });
    }
}

void TaskUILayer::addChoice(std::string_view caption, Color color, std::function<void()> onChosen) {
    // A choice beyond the third is dropped silently. The number of buttons also picks the place,
    // so the list must hold just those on the board.
    if (choices_.size() == std::size(kChoicePlaces)) return;
    Button* choice = place(button(kChoiceButton), kChoicePlaces[choices_.size()]).onPress(std::move(onChosen));
    place(choice, label(caption, kWords.colored(color))).fit(choice->getSize().width - 20);
    choices_.push_back(choice);
}

void TaskUILayer::clearChoices() {
    // The member is emptied as well, which makes the next choice start in the first row again.
    for (Button* choice : std::exchange(choices_, {})) choice->removeFromParent();
}

void TaskUILayer::trade(int npcType) {
    if (CityHud* hud = cityHud()) hud->openBusinessUI(static_cast<TradeKind>(npcType));
    // The layer goes even when there is no HUD to open the trade.
    removeFromParent();
}

// ---- The talk about a task

void TaskUILayer::setTaskContain(const TaskRow& row) {
    player().selectedTaskId = row.taskId;
    pages_ = loadTalk(row);
    setTaskAward(row);
    // Shows the first page; a talk without pages goes straight on to the task's step.
    turnPage(row.kind);
}

void TaskUILayer::setTaskAward(const TaskRow& row) {
    const CTaskInfo* task = row.task();
    if (!task) return;
    place(board_, label(text("TASKUI_AWARD"), kWords), {10, 227}).anchor(kLeftMiddle);
    place(board_, engine::create<TaskAwardLine>(*task, kAwardLine), {0, 203});
}

void TaskUILayer::turnPage(TaskKind kind) {
    // With two pages this method runs three times: twice to show a page, and a third time, on the
    // second answer, to post the step and leave.
    if (pagesShown_ == pages_.size()) {
        globals().pushOnNewComerGuide(kGuideWait);
        post(kTaskStepWanted, kind);
        return removeFromParent();
    }
    globals().pushOnNewComerGuide(kGuideAdvance);
    const TalkPage& page = pages_[pagesShown_++];
    setTalkContent(page.words);
    // The old buttons must go first: with all three rows taken, addChoice would drop the answer
    // and the talk could not go on.
    clearChoices();
    addChoice(page.answer, kWhite, [this, kind] { turnPage(kind); });
}

}  // namespace oblin
