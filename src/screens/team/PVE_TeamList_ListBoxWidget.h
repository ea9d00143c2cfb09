// One room of the team lobby's list: its host, who may join and how full it is. A tap chooses it.
#pragma once

#include <algorithm>
#include <string>

#include "screens/team/TeamRow.h"

namespace oblin {

class PVE_Middle_Widget;

class PVE_TeamList_ListBoxWidget : public TeamRow {
public:
    // The columns, under the list's headings.
    static constexpr float kHostX = 58;
    static constexpr float kRuleX = 150;
    static constexpr float kCountX = 218;
    // The host's column, centred on its caption and reaching halfway to the next.
    static constexpr float kHostWidth = 2 * std::min(kHostX, (kRuleX - kHostX) / 2);

    static engine::Ref<PVE_TeamList_ListBoxWidget> createList(Size size, bool withTopLine) {
        return engine::create<PVE_TeamList_ListBoxWidget>(size, withTopLine);
    }
    bool init(Size size, bool withTopLine);

    void setRoomId(int roomId) { setId(roomId); }
    int getRoomId() const { return id(); }
    void setLabHostName(const std::string& name);
    // The join rule, 0 to 2.
    void setLabRoomLimit(int limit);
    // Out of the four a room holds.
    void setLabNum(int count);
    // Told of a tap; the row then shows itself chosen.
    void setDelegateMiddleWidget(PVE_Middle_Widget* middle);

private:
    engine::Label* host_ = nullptr;
    engine::Label* limit_ = nullptr;
    engine::Label* count_ = nullptr;
};

}  // namespace oblin
