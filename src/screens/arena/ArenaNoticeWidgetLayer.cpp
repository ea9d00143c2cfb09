#include "screens/arena/ArenaNoticeWidgetLayer.h"

#include "model/arena/ArenaLog.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr int kColumns = 3;
constexpr int kFirstLabelTag = 24;
constexpr int kFirstLineTag = 34;
constexpr float kLineX = 102;
constexpr float kLineTop = 80;
constexpr float kLineGap = 8;
constexpr float kLabelGap = 104;
// From the label to the right edge of the log's well.
constexpr float kLineWidth = 470;
// What a rival's name may take of it, so that a long one leaves the line's outcome to be read.
constexpr float kNameWidth = 170;
constexpr TextStyle kLineStyle = rounded(15);

bool isRow(int row) {
    return row >= 0 && row < ArenaNoticeWidgetLayer::kRows;
}

ArenaLogWords logWords() {
    return {text("ARENA_OFFLINE_NOTICE_YOU"),   text("ARENA_OFFLINE_NOTICE_FIGHT"),
            text("ARENA_OFFLINE_NOTICE_SPACE"), text("ARENA_OFFLINE_NOTICE_SUCCESS"),
            text("ARENA_OFFLINE_NOTICE_FAIL"),  text("ARENA_OFFLINE_NOTICE_NO_CHANGE"),
            text("ARENA_OFFLINE_NOTICE_UP"),    text("ARENA_OFFLINE_NOTICE_DOWN")};
}

}  // namespace

int ArenaNoticeWidgetLayer::GetNoticeLabTag(int row, int column) {
    return isRow(row) && column >= 0 && column < kColumns ? kFirstLabelTag + kColumns * row + column : -1;
}

int ArenaNoticeWidgetLayer::GetNoticeWeltTag(int row) {
    return isRow(row) ? kFirstLineTag + row : -1;
}

bool ArenaNoticeWidgetLayer::init() {
    place(picture("11501014")).anchor(kLeftBottom);
    for (int row = 0; row < kRows; ++row) {
        engine::Node* mark = place(picture("11501015"), {kLineX, 0}, GetNoticeWeltTag(row)).hidden();
        mark->setPosition({kLineX, kLineTop - static_cast<float>(row) * (mark->height() + kLineGap)});
        for (int column = 0; column < kColumns; ++column) {
            place(label("", kLineStyle), mark->position(), GetNoticeLabTag(row, column)).anchor(kLeftMiddle);
        }
    }
    return true;
}

void ArenaNoticeWidgetLayer::UpdateUiInfo(const ArenaGetInfo& info) {
    for (int row = 0; row < kRows; ++row) {
        if (row < std::ssize(info.battleLog)) {
            SetUpdateInfo(row, info.battleLog[row]);
            continue;
        }
        childByTag(GetNoticeWeltTag(row))->setVisible(false);
        childByTag<engine::Label>(GetNoticeLabTag(row, 0))->setText("");
    }
}

void ArenaNoticeWidgetLayer::SetUpdateInfo(int row, const ArenaFightInfo& entry) {
    engine::Node* mark = childByTag(GetNoticeWeltTag(row));
    mark->setVisible(true);
    auto* line = childByTag<engine::Label>(GetNoticeLabTag(row, 0));
    // A long name is cut to its share, and then the whole line is made smaller rather than run out of the well.
    const std::string name = fitToPlace(entry.rivalName, kLineStyle, kNameWidth);
    setShrunkPlayerText(*line, arenaLogLine(entry, name, logWords()), kLineStyle, kLineWidth);
    line->setPosition({mark->width() + kLabelGap, mark->y()});
}

std::string ArenaNoticeWidgetLayer::lineOf(int row) const {
    const auto* line = childByTag<engine::Label>(GetNoticeLabTag(row, 0));
    return line ? line->text() : std::string{};
}

}  // namespace oblin
