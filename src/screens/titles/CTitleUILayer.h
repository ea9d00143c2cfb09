// The titles the player owns, by type on five tabs: the chosen one's attributes and description, and the buttons
// that wear it or take off the worn one, which then stands over the hero's head.
#pragma once

#include <map>
#include <optional>

#include "screens/titles/TitleCell.h"
#include "ui/BaseGameUILayer.h"

namespace oblin {

struct NetworkState;

class CTitleUILayer : public BaseGameUILayer, ExtendTableViewDelegate<CTitleCellInfo, TitleCell> {
public:
    using Table = ExtendTableView<CTitleCellInfo, TitleCell>;
    enum Tag {
        kMarkerTag = 6,
        kWearTag = 7,
        kTakeOffTag = 8,
        kWornTag = 9,
        kFirstAttributeTag = 11,
        kLastAttributeTag = 18,
        kFirstDescriptionTag = 19,
    };

    bool init();

    void showTitleList(int tab);
    void activeTitle();
    void unloadTitle();
    Table& table() const { return *table_; }

private:
    void onOpened() override;
    void onClosing() override;
    void onButtondown(engine::Node* pressed) override;
    void onSelectedCell(Table& view, TitleCell& cell) override;

    void initBG();
    void initBtn();
    void initLabel();
    bool initTableView();
    // The row of an owned title on that tab; none for a title the tab does not list or the table lacks.
    static std::optional<CTitleCellInfo> getTitleCellFromID(int titleId, int tab);
    void setLabelInfo(int titleId);
    void setCurTitle();
    void moveMarker(int tab);
    void send(int titleId);

    void onGetTitleCompleted(const NetworkState* state);
    void onChangeTitleCompleted(const NetworkState* state);

    Table* table_ = nullptr;
    // The title id of the change under way, 0 for a take-off.
    std::optional<int> sent_;
};

}  // namespace oblin
