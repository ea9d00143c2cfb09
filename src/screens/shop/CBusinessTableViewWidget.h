// The merchant's goods of one tab in a scrolling table. A touch that began on a row's icon shows what the goods are.
#pragma once

#include <vector>

#include "engine/controls/TableView.h"
#include "screens/shop/CBusinessInfoDetail.h"
#include "ui/widgets/Delegates.h"

namespace oblin {

using CBusinessInfoCell = engine::TableCell;

class CBusinessTableViewWidget : public ScreenLayer,
                                 engine::TableSource,
                                 engine::TableViewDelegate,
                                 public GameTipDelegate {
public:
    static constexpr Size kSize{269, 308};
    static constexpr int kTipTag = 116;

    static engine::Ref<CBusinessTableViewWidget> create(CBusinessInfoDetail::BuyCallback onBuy) {
        return engine::create<CBusinessTableViewWidget>(std::move(onBuy));
    }

    bool init(CBusinessInfoDetail::BuyCallback onBuy);
    // The rows of the tab as the lists hold them now.
    void initView(int tab);

    int tab() const { return tab_; }
    const std::vector<CGoodsInfo>& rows() const { return rows_; }
    engine::TableView* table() const { return table_; }

    // The open tip of the running scene, if any.
    static void removeTip();

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    Size cellSize() const override;
    int rowCount() const override { return static_cast<int>(rows_.size()); }
    engine::Ref<engine::TableCell> cellAt(engine::TableView& table, int row) override;
    void onCellTapped(engine::TableView& table, engine::TableCell& cell) override;
    void showTip(const CGoodsInfo& goods, Size rowSize);

    CBusinessInfoDetail::BuyCallback onBuy_;
    std::vector<CGoodsInfo> rows_;
    engine::TableView* table_ = nullptr;
    int tab_ = 0;
    Vec2 touchOnScreen_;
    Vec2 touchInWidget_;
};

}  // namespace oblin
