/*
 * Lists the guilds page by page, finds one by name, and lets the player apply to a guild or found
 * one. Scrolling asks for further pages, governed by morePages_, pageIdle_ and rowsLoaded_. A
 * search result gets a table of its own while the full list waits detached in savedList_, until
 * the search box is emptied. So shown_ is whatever stands on the screen, while guildList() is the
 * full list in both states. The server's answers arrive through one handler, which sorts them by
 * type.
 */
#include "screens/guild/FactionListUILayer.h"

#include "model/guild/FactionRules.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr ButtonLook kListButton{"9905019", "9905020"};
constexpr Color kSearchInk{132, 130, 117};
constexpr int kCreationLimit = 12;

// Success has no entry here, since onApplied then sets the mark and shows no tip.
constexpr ResultTip kJoinTips[] = {
    {1, "FACTION_ERROR_JOIN_1"},   {2, "FACTION_ERROR_JOIN_2"},   {7, "FACTION_ERROR_JOIN_7"},
    {10, "FACTION_ERROR_JOIN_10"}, {12, "FACTION_ERROR_JOIN_12"}, {13, "FACTION_ERROR_JOIN_13"},
    {14, "FACTION_ERROR_JOIN_14"}, {15, "FACTION_ERROR_JOIN_15"}, {kAnyOtherCode, "FACTION_ERROR_JOIN"}};
constexpr ResultTip kCreationTips[] = {{0, "FACTION_SUCCESS_CREATE"},   {1, "FACTION_ERROR_CREATE_1"},
                                       {2, "FACTION_ERROR_CREATE_2"},   {3, "FACTION_ERROR_CREATE_3"},
                                       {4, "FACTION_ERROR_CREATE_4"},   {5, "FACTION_ERROR_CREATE_5"},
                                       {7, "FACTION_ERROR_CREATE_7"},   {8, "FACTION_ERROR_CREATE_8"},
                                       {14, "FACTION_ERROR_CREATE_14"}, {kAnyOtherCode, "FACTION_ERROR_CREATE"}};

}  // namespace

bool FactionListUILayer::init() {
    if (!FactionUILayerBase::init()) return false;
    placeTitle("9805118");
    place(nineSlice("11801001", {780, 38}), {400, 414}).z(1);
    constexpr std::pair<float, std::string_view> kHeads[] = {{71, "9805112"},  {163, "9805175"}, {284, "9805113"},
                                                             {400, "9805114"}, {499, "9805115"}, {642, "9805116"}};
    for (const auto& [x, caption] : kHeads) place(picture(caption), {x, 414}).z(1);
    shown_ = placeTable();
    if (!shown_) return false;

    Button* join = place(button(kListButton, "9805124"), {99, 47}, kJoinTag).onPress([this] { onClickJoin(); });
    // Both buttons share one look and are placed by their centres, which leaves a gap of 40: at a
    // width of 120 the first ends at 159 and the second starts at 199.
    place(button(kListButton, "9805126"), {139 + join->getSize().width, 47}, kCreateTag).onPress([this] {
        onClickCreate();
    });
    const auto box = com::tavelin::UiEditBox::create(nineSlice("9905012", {227, 38}), nineSlice("9905012", {227, 38}),
                                                     static_cast<int>(kLongestSearchName), 20);
    if (!box) return false;
    box->setColor(kSearchInk);
    box->setPlaceHolder(text("FACTION_TIP_EDITBOX"));
    box->setDelegator(this);
    searchBox_ = place(box, {458, 47}, kSearchBoxTag);
    place(button(kListButton, "9805128"), {666, 47}, kSearchTag).onPress([this] { onClickSearch(); });
    observe(kFactionListEvent, &FactionListUILayer::notifyCenterCallBack);
    return true;
}

FactionListUILayer::Table* FactionListUILayer::placeTable() {
    return place(Table::create({400, 231}, {778, 324}, this, true), {400, 231}, kTableTag).z(1);
}

FactionListUILayer::Table& FactionListUILayer::guildList() const {
    // savedList_ is set just while a result is on the screen, so it tells the state as well as
    // holding the list.
    return savedList_ ? static_cast<Table&>(*savedList_) : *shown_;
}

void FactionListUILayer::onOpened() {
    setJoinAndCreateButtonVisible();
    requestNextDecade();
}

void FactionListUILayer::setJoinAndCreateButtonVisible() {
    for (const int tag : {kJoinTag, kCreateTag}) {
        // Hidden rather than removed for a player who has a guild, so that a later call can show
        // them again.
        if (Node* shown = childByTag(tag)) shown->setVisible(myRole_ == kNoFaction);
    }
}

// Each page is asked without the waiting layer: scrolling goes on meanwhile.
void FactionListUILayer::requestNextDecade() {
    if (!morePages_) return;
    // Cleared before asking, so that further scrolling does not ask for the same page again.
    pageIdle_ = false;
    // Rows are counted from 1: with 20 loaded, the next page starts at 21.
    network().postFactionGetList(rowsLoaded_ + 1);
}

void FactionListUILayer::notifyCenterCallBack(const NotifyData* data) {
    // Set before anything is checked, because a notice without data or with an unreadable record
    // must not stop the paging for good.
    pageIdle_ = true;
    if (!check(data, "a guild list notice came without its data")) return;
    switch (data->type<FactionEvent>()) {
        case FactionEvent::List:
            return readRecord<FactionList>(*data, "a page of guilds is unreadable",
                                           [this](const FactionList& record) { onPage(record); });
        case FactionEvent::Found:
            return readRecord<FactionSimpleInfo>(*data, "a found guild is unreadable",
                                                 [this](const FactionSimpleInfo& record) { onFound(record); });
        case FactionEvent::Created:
            return readRecord<int>(*data, "the founding's answer is unreadable",
                                   [this](const int& record) { onCreated(record); });
        case FactionEvent::Applied:
            return readRecord<Faction_ApplyJoin>(*data, "an application's answer",
                                                 [this](const Faction_ApplyJoin& record) { onApplied(record); });
        default: check(false, "the guild list takes no such notice");
    }
}

// A page always goes into the guild list, shown or saved behind a result.
void FactionListUILayer::onPage(const FactionList& page) {
    // A page that is not full is taken as the last. If the last one happens to be full, one more
    // request is made, and its empty page ends the loading.
    morePages_ = static_cast<int>(page.size()) >= kFactionPageSize;
    Table& list = guildList();
    for (const auto& [key, guild] : page) list.insertCellAtIndex(guild, key, false);
    list.updateView();
    // Counted from the table and not added up from the pages, so a guild sent again under the same
    // key counts once.
    rowsLoaded_ = static_cast<int>(list.rows().size());
}

void FactionListUILayer::onDidScroll(Table& table) {
    // A result's table reports its scrolling here too, and must not load pages for the list behind
    // it.
    if (&table != &guildList() || showsResult()) return;
    updateFactionList();
}

void FactionListUILayer::updateFactionList() {
    if (wantsNextPage(morePages_, pageIdle_, guildList().getLastVisiblePos(), rowsLoaded_)) requestNextDecade();
}

void FactionListUILayer::onSelectedCell(Table&, FactionInfoCell& cell) {
    // This is a copy of the record, which is why markApplied has to update it separately from the
    // tables.
    selected_ = cell.info();
}

void FactionListUILayer::onClickSearch() {
    lastSearch_ = searchBox_->getString();
    if (const std::string_view refusal = searchNameRefusal(lastSearch_); !refusal.empty()) {
        return showTipOf(refusal);
    }
    // The search ends in a loaded guild, a question to the server, or an empty record. The empty
    // one has the id -1, on which showSearchRes shows a tip and leaves the table as it is.
    const SearchDecision decision = decideSearch(guildList().rows(), lastSearch_, morePages_);
    switch (decision.step) {
        case SearchStep::Shown: return showSearchRes(guildList().rows().at(decision.key));
        case SearchStep::AskServer:
            return waitThenSend(Helper::WAITING_LONG, {}, [this] { network().postFactionSearch(lastSearch_, -1); });
        case SearchStep::NotFound: return showSearchRes({});
    }
}

void FactionListUILayer::onFound(const FactionSimpleInfo& guild) {
    FactionSimpleInfo found = guild;
    // The result carries the name that was searched for; it comes from lastSearch_ because the box
    // may hold other text by now.
    found.name = lastSearch_;
    showSearchRes(found);
}

void FactionListUILayer::showSearchRes(const FactionSimpleInfo& guild) {
    if (guild.id == -1) return showTipOf("FACTION_TIP_SEARCH");
    // On a second search in a row only the old result is dropped. Detaching again would put that
    // result in savedList_ in place of the full list.
    if (savedList_) {
        shown_->removeFromParent();
    } else {
        savedList_ = shown_->detach();
    }
    shown_ = placeTable();
    shown_->insertCellAtIndex(guild, guild.index, true);
    // The earlier choice belongs to the table just taken away; kept, it would let a join go to a
    // guild that is no longer shown.
    selected_ = {};
}

void FactionListUILayer::onEditBoxEmpty(Node*) {
    if (!savedList_) return;
    shown_->removeFromParent();
    shown_ = static_cast<Table*>(addChild(savedList_, 1, kTableTag));
    // Released only when the table is a child again. It must be cleared, as a set savedList_ means
    // that a result is being shown.
    savedList_.reset();
    const auto& rows = shown_->rows();
    // The list comes back with its old highlight, so the choice is read from it again and a join
    // goes to the row the player sees. Without a highlighted row the choice is empty.
    const auto highlighted = rows.find(shown_->selectedKey());
    selected_ = highlighted != rows.end() ? highlighted->second : FactionSimpleInfo{};
}

void FactionListUILayer::onClickJoin() {
    if (selected_.id == -1) return showTipOf("FACTION_ERROR_JOIN_NOTSELECTED");
    if (selected_.applied) return showTipOf("FACTION_ERROR_JOIN_1");
    // Remembered apart from selected_, which can change before the answer comes.
    appliedTo_ = selected_.id;
    waitThenSend(Helper::WAITING_TEN_S, {}, [this] { network().postFactionApplyJoin(appliedTo_); });
}

void FactionListUILayer::onApplied(const Faction_ApplyJoin& answer) {
    if (answer.result != 0) {
        showResultTip(answer.result, kJoinTips);
        return;
    }
    check(answer.factionId == appliedTo_, "the application was answered for another guild");
    markApplied(appliedTo_);
}

// The mark goes wherever the guild stands: the selection, the list and a result.
void FactionListUILayer::markApplied(int factionId) {
    if (selected_.id == factionId) selected_.applied = true;
    // The second table is null when no result is shown.
    for (Table* table : {shown_, static_cast<Table*>(savedList_.get())}) {
        if (!table) continue;
        for (const auto& [key, guild] : table->rows()) {
            if (guild.id != factionId) continue;
            FactionSimpleInfo marked = guild;
            marked.applied = true;
            // Inserting under the same key replaces the row, and its new cell shows the mark. The
            // loop then ends, as the rows it was walking have just been changed.
            table->insertCellAtIndex(marked, key, false);
            break;
        }
    }
}

void FactionListUILayer::onClickCreate() {
    // The tag shows that a dialog is already open, so a second press adds no other.
    if (childByTag(kCreationTag)) return;
    const auto dialog =
        engine::create<EditDialog>(middleOf(this), text("FACTION_TIP_CREATE"), static_cast<EditDialogDelegate*>(this),
                                   kCreationLimit, kOkCaption, Size{320, 240});
    if (dialog) addChild(dialog, 2, kCreationTag);
}

void FactionListUILayer::onEditDlgOK(EditDialog& dialog, const std::string& name) {
    // A refused name leaves the dialog open with its text, ready to be changed.
    if (const std::string_view refusal = foundingNameRefusal(name); !refusal.empty()) return showTipOf(refusal);
    network().postFactionCreate(name);
    // The name refers to the text of the dialog's own box, so it must be sent before the dialog
    // goes. The dialog closes without waiting for the answer, which onCreated reports.
    dialog.removeFromParent();
}

void FactionListUILayer::onCreated(int code) {
    showResultTip(code, kCreationTips);
    // The answer is just a code, so after a success the player's new role has to be asked for.
    if (code == 0) askRoleAgain();
}

}  // namespace oblin
