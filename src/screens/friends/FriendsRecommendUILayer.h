// The players whom the server recommends as friends: added one by one or all at once. It stands in the friend
// list's place, and gives it back when it closes.
#pragma once

#include "engine/controls/TableView.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

class FriendsRecommendUILayer : public BaseGameUILayer, engine::TableSource, engine::TableViewDelegate {
public:
    static constexpr Size kSize{620, 408};
    enum Tag { kAddAllTag = 0, kTableTag = 1, kMenuTag = 2 };

    bool init();
    void onButtondown(engine::Node* button) override;
    void menuCloseCallback(engine::Node* sender = nullptr) override;

private:
    void onOpened() override;
    void onClosed() override;
    void notifyCenterCallBack(const NotifyData* event);
    void backToFriends();
    void advanceGuide();

    Size cellSize() const override;
    int rowCount() const override;
    engine::Ref<engine::TableCell> cellAt(engine::TableView& table, int row) override;
    void onCellTapped(engine::TableView& table, engine::TableCell& cell) override;

    engine::TableView* table_ = nullptr;
};

}  // namespace oblin
