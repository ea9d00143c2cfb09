// The list of guilds, ten rows a page as the player scrolls; a search by exact name; and, for a player without a
// guild, applying to one and founding one.
#pragma once

#include "screens/guild/EditDialog.h"
#include "screens/guild/FactionInfoCell.h"
#include "screens/guild/FactionUILayerBase.h"
#include "ui/kit/UiEditBox.h"

namespace oblin {

class FactionListUILayer : public FactionUILayerBase,
                           ExtendTableViewDelegate<FactionSimpleInfo, FactionInfoCell>,
                           EditDialogDelegate,
                           com::tavelin::UiEditBoxDelegator {
public:
    using Table = ExtendTableView<FactionSimpleInfo, FactionInfoCell>;
    enum Tag { kJoinTag = 1, kCreateTag = 2, kSearchTag = 3, kSearchBoxTag = 4, kTableTag = 5, kCreationTag = 6 };

    bool init();

    // The table on show: the guild list or a search's result.
    Table& shownTable() const { return *shown_; }
    bool showsResult() const { return savedList_ != nullptr; }
    const FactionSimpleInfo& selected() const { return selected_; }

    void onClickJoin();
    void onClickCreate();
    void onClickSearch();
    void showSearchRes(const FactionSimpleInfo& guild);

private:
    void onOpened() override;
    void setJoinAndCreateButtonVisible();
    Table* placeTable();
    // The list of guilds, also while a result stands in its place.
    Table& guildList() const;
    void requestNextDecade();
    void markApplied(int factionId);

    void notifyCenterCallBack(const NotifyData* data);
    void onPage(const FactionList& page);
    void onFound(const FactionSimpleInfo& guild);
    void onCreated(int code);
    void onApplied(const Faction_ApplyJoin& answer);

    void onSelectedCell(Table& table, FactionInfoCell& cell) override;
    void onDidScroll(Table& table) override;
    // Asks for the next ten guilds when a scroll has come to rest near the end of those loaded.
    void updateFactionList();
    void onEditDlgOK(EditDialog& dialog, const std::string& name) override;
    void onEditBoxEmpty(Node* box) override;

    Table* shown_ = nullptr;
    engine::Ref<Node> savedList_;
    com::tavelin::UiEditBox* searchBox_ = nullptr;
    int rowsLoaded_ = 0;
    bool morePages_ = true;
    bool pageIdle_ = true;
    FactionSimpleInfo selected_;
    std::string lastSearch_;
    int appliedTo_ = -1;  ///< The guild of the application under way.
};

}  // namespace oblin
