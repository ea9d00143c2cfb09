/*
 * Fills a team-list row with three labels that start empty and are written later through the
 * setters, so init has to succeed before a setter is called. A tap runs the callback stored in the
 * row base, which reports the row's room id and then lights the row.
 */
#include "screens/team/PVE_TeamList_ListBoxWidget.h"

#include "screens/team/MaterialTouchWidget.h"
#include "screens/team/PVE_Middle_Widget.h"

namespace oblin {
bool PVE_TeamList_ListBoxWidget::init(Size size, bool withTopLine) {
    if (!TeamRow::init(size, withTopLine)) return false;
    host_ = addPlayerLabel("", kHostX, kHostWidth);
    limit_ = addLabel("", kRuleX);
    count_ = addLabel("", kCountX);
    addHighlight();
    return true;
}

void PVE_TeamList_ListBoxWidget::setLabHostName(const std::string& name) {
    setPlayerText(*host_, name, kHostWidth);
}

void PVE_TeamList_ListBoxWidget::setLabRoomLimit(int limit) {
    limit_->setText(joinRuleText(limit));
}

void PVE_TeamList_ListBoxWidget::setLabNum(int count) {
    count_->setText(memberCountText(count));
}

// The middle panel holds the row in its list, so it outlives the row's taps.
void PVE_TeamList_ListBoxWidget::setDelegateMiddleWidget(PVE_Middle_Widget* middle) {
    setOnTap([this, middle] {
        MaterialTouchWidget::removeTip();
        // The id is read at the tap, not when the callback is stored, so a later setRoomId still
        // counts.
        if (middle) middle->onTeamListDeleget(getRoomId());
        setHighlighted(true);
    });
}

}  // namespace oblin
