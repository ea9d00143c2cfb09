// The friend list: online friends first, a menu for each, adding by name, and the way to the recommendations.
#pragma once

#include <deque>

#include "engine/controls/TableView.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class FriendsUILayer;
struct Friend_Add;
class FriendInfoCell;

namespace com::tavelin {
class UiEditBox;
}

// Asks for a friend by name; a wrong name is answered inside it.
class FriendAddDlg : public ScreenLayer {
public:
    static constexpr Size kSize{216, 155};
    static constexpr std::size_t kLongestName = 100;

    bool init(FriendsUILayer* owner);
    void setTip(const std::string& words);
    void onButtondown(engine::Node* button) override;
    void hide();

private:
    FriendsUILayer* owner_ = nullptr;
    com::tavelin::UiEditBox* name_ = nullptr;
    engine::Label* tip_ = nullptr;
};

class FriendsUILayer : public BaseGameUILayer, engine::TableSource, engine::TableViewDelegate {
public:
    static constexpr Size kSize{498, 406};
    enum Tag { kRecommendTag = 0, kAddTag = 1, kTableTag = 2, kMenuTag = 4, kDialogTag = 5 };

    bool init();
    void onButtondown(engine::Node* button) override;
    void setTableTouch(bool enabled);

    const std::deque<int>& order() const { return order_; }
    FriendAddDlg* addDialog() const { return addDialog_; }

private:
    void onOpened() override;
    void notifyCenterCallBack(const NotifyData* event);
    void onAdded(const Friend_Add& added);
    void reload();

    Size cellSize() const override;
    int rowCount() const override { return static_cast<int>(order_.size()); }
    engine::Ref<engine::TableCell> cellAt(engine::TableView& table, int row) override;
    void onCellTapped(engine::TableView& table, engine::TableCell& cell) override;

    engine::TableView* table_ = nullptr;
    std::deque<int> order_;
    int selectedUid_ = -1;
    FriendAddDlg* addDialog_ = nullptr;
};

}  // namespace oblin
