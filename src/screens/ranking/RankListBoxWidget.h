// One row of a ranking list. A tap on it offers the contact menu for its player, where the list allows that.
#pragma once

#include <string>

#include "model/ranking/Rankings.h"
#include "screens/contacts/BaseTouchDelegate.h"
#include "screens/team/TeamRow.h"

namespace oblin {

class RankListBoxWidget : public TeamRow {
public:
    static constexpr Size kSize{733, 37.25f};

    static engine::Ref<RankListBoxWidget> createList(Size size, int rank, RankingList list);
    bool init(Size size, int rank, RankingList list);

    // Fills the six columns from the row as received, each through its own setter below.
    void setColumns(const PlayerRankingInfo& row);
    void setTTF_Rank(const std::string& words) { setColumn(0, words); }
    void setTTF_Name(const std::string& words) { setColumn(1, words); }
    // The third to sixth columns: value, occupation, guild and camp, or on the tower's list score, floor, guild and
    // fight power.
    void setTTF_OptionalRank(const std::string& words) { setColumn(2, words); }
    void setTTF_ClimbingScore(const std::string& words) { setColumn(2, words); }
    void setTTF_Ocuupation(const std::string& words) { setColumn(3, words); }
    void setTTF_ClimbingLayer(const std::string& words) { setColumn(3, words); }
    void setTTF_Facton(const std::string& words) { setColumn(4, words); }
    void setTTF_Camp(const std::string& words) { setColumn(5, words); }
    void setTTF_Fighting(const std::string& words) { setColumn(5, words); }
    void setUID(int uid) { uid_ = uid; }
    void setName(const std::string& name) { name_ = name; }
    void setContact(bool offers) { contact_ = offers; }
    void setBaseTouchDelegate(BaseTouchDelegate* delegate) { delegate_ = delegate; }
    int uid() const { return uid_; }

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;

private:
    void setColumn(int column, const std::string& words);

    RankingList list_ = RankingList::None;
    int uid_ = -1;
    std::string name_;
    bool contact_ = true;
    Vec2 touchedAt_;
    BaseTouchDelegate* delegate_ = nullptr;
};

}  // namespace oblin
