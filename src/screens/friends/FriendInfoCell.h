// The rows of the friend screens: a player's name, level, class and guild (or camp) over a separator. A row of
// the recommendations has its own add button.
#pragma once

#include <array>
#include <span>

#include "engine/controls/TableView.h"
#include "model/friends/Friends.h"
#include "ui/Screen.h"

namespace oblin {

class FriendRow : public Screen<engine::TableCell> {
public:
    static constexpr int kColumns = 4;
    using Columns = std::array<float, kColumns>;

    const FriendInfo& info() const { return info_; }
    void setColor(Color color);

protected:
    bool initRow(Size size, const Columns& xs);
    // Name, level, class, and guild or camp: `fourth` is the guild's or camp's text.
    void fill(const FriendInfo& info, const std::string& fourth);

private:
    FriendInfo info_;
    std::array<engine::Label*, kColumns> labels_{};
    Columns xs_{};
    float widest_ = 0;
};

class FriendInfoCell : public FriendRow {
public:
    static constexpr Size kSize{444, 35};
    static constexpr Color kOnline = kWhite;
    static constexpr Color kOffline{128, 128, 128};
    static constexpr Color kSelected{255, 97, 0};

    bool init(const FriendInfo& info);
    void resetData(const FriendInfo& info);
    int uid() const { return info().uid; }
    bool isOnline() const { return info().online; }
    Color restingColor() const { return isOnline() ? kOnline : kOffline; }
};

class FriendRecommendInfoCell : public FriendRow {
public:
    static constexpr Size kSize{564, 35};

    bool init(const FriendInfo& info);
    void onButtondown(engine::Node* button) override;
};

}  // namespace oblin
