/*
 * Shows the owned titles on tabs and sends changes of the worn title to the server. Opening the
 * screen asks for the list, and a good answer fills the tab of all titles; later tab taps rebuild
 * the list from the ids held by the player. The selected id lives in TitleCell and is shared by
 * the list, the detail labels and the wear button. A change is remembered in sent_ until its
 * answer comes, and the worn title is altered only after that answer has been accepted.
 */
#include "screens/titles/CTitleUILayer.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "model/account/AccountRecords.h"
#include "model/player/CPersonalInfo.h"
#include "model/titles/TitleRow.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"

namespace oblin {
namespace {

constexpr Size kFrameSize{620, 406};
constexpr Vec2 kListCentre{224, 205};
constexpr ButtonLook kTabLook{"9905058", "9905059"};
constexpr float kTabX = 59;

// From the top: every title, then types 3, 1, 2 and 4.
struct Tab {
    int tag;
    float y;
    std::string_view caption;
};
constexpr Tab kTabs[] = {
    {1, 323, "9805198"}, {4, 275, "9805194"}, {2, 227, "9805192"}, {3, 179, "9805190"}, {5, 131, "9805196"}};

// Two attributes to a row, four rows down.
constexpr Vec2 kFirstAttribute{369, 300};
constexpr float kAttributeColumn = 117;
constexpr float kAttributeRow = 25;
constexpr float kDescriptionTop = 165;
constexpr TextStyle kSmall = bold(15);

constexpr ResultTip kChangeTips[] = {{6, "TITLE_NONEXISTENCE"}};

// Null for a tag that is no tab. onButtondown uses this as its test, while moveMarker reads the
// result unchecked and so has to be given a tab's tag.
const Tab* tabOf(int tag) {
    for (const Tab& tab : kTabs) {
        if (tab.tag == tag) return &tab;
    }
    return nullptr;
}

void reportGuidedAnswer() {
    // The guide moves on only if its last step was the wait that activeTitle pushes, so a change
    // made outside the guide leaves it alone.
    if (CNewGuideIDList::getInstance()->lastProgress == kGuideWait) globals().pushOnNewComerGuide(kGuideAdvance);
}

}  // namespace

bool CTitleUILayer::init() {
    createDialogWithCloseBtn(kFrameSize, "9805189");
    setSize(kFrameSize);
    initBG();
    initBtn();
    initLabel();
    if (!initTableView()) return false;
    // Has to follow initLabel, because it finds the worn title's label by its tag.
    setCurTitle();
    observe(kTitlesAnswered, &CTitleUILayer::onGetTitleCompleted);
    observe(kTitleChangeAnswered, &CTitleUILayer::onChangeTitleCompleted);
    return true;
}

void CTitleUILayer::initBG() {
    place(nineSlice("9905052", {593, 42}), {310, 378});
    place(nineSlice("9905062", {245, 295}), kListCentre);
    place(nineSlice("9905055", {235, 284}), kListCentre);
    place(nineSlice("9905035", {252, 292}), {478, 205});
    place(nineSlice("9905036", {236, 132}), {478, 274});
    place(nineSlice("9905036", {236, 133}), {478, 138});
    place(picture("9805206"), {250, 378}).z(1);
    place(picture("9805207"), {411, 324}).z(1);
    place(picture("9805208"), {411, 189}).z(1);
}

bool CTitleUILayer::initTableView() {
    table_ = place(Table::create(kListCentre, {235, 270}, this, true), kListCentre).z(2);
    return table_ != nullptr;
}

void CTitleUILayer::initBtn() {
    // The marker lights the chosen tab from below, through its faint picture.
    place(picture("9905059"), {kTabX, kTabs[0].y}, kMarkerTag).z(1);
    for (const Tab& tab : kTabs) place(button(kTabLook, tab.caption), {kTabX, tab.y}, tab.tag).z(2);
    place(button(kDialogButton, "9805185"), {224, 38}, kWearTag).z(1);
    place(button(kDialogButton, "9805011"), {478, 38}, kTakeOffTag).z(1);
}

void CTitleUILayer::initLabel() {
    place(label("", bold(17)), {294, 378}, kWornTag).anchor(kLeftMiddle).z(1);
    for (int tag = kFirstAttributeTag; tag <= kLastAttributeTag; ++tag) {
        // The index gives the column by its remainder and the row by its half. Tag 14 is index 3,
        // so column 1 and row 1: x 369 + 117 = 486 and y 300 - 25 = 275.
        const int index = tag - kFirstAttributeTag;
        const Vec2 at{kFirstAttribute.x + kAttributeColumn * static_cast<float>(index % 2),
                      kFirstAttribute.y - kAttributeRow * static_cast<float>(index / 2)};
        place(label("", kSmall), at, tag).anchor(kLeftMiddle).z(1);
    }
    for (std::size_t line = 0; line < titles::kDescriptionLines; ++line) {
        const float y = kDescriptionTop - kAttributeRow * static_cast<float>(line);
        place(label("", kSmall), {kFirstAttribute.x, y}, kFirstDescriptionTag + static_cast<int>(line))
            .anchor(kLeftMiddle)
            .z(1);
    }
}

void CTitleUILayer::onOpened() {
    network().postGetTitleListPotocol();
}

// The next opening asks for the titles again.
void CTitleUILayer::onClosing() {
    player().ownedTitles.clear();
}

void CTitleUILayer::onButtondown(engine::Node* pressed) {
    const int tag = pressed->tag();
    if (tabOf(tag)) {
        moveMarker(tag);
        return showTitleList(tag);
    }
    if (tag == kWearTag) return activeTitle();
    if (tag == kTakeOffTag) return unloadTitle();
}

void CTitleUILayer::moveMarker(int tab) {
    childByTag(kMarkerTag)->setPosition({kTabX, tabOf(tab)->y});
}

void CTitleUILayer::showTitleList(int tab) {
    table_->removeAllCells();
    // Keyed by title id, so the rows stand in rising order of id and a repeated id gives a single
    // row.
    std::map<int, CTitleCellInfo> rows;
    for (const int id : player().ownedTitles) {
        if (auto row = getTitleCellFromID(id, tab)) rows.insert_or_assign(id, std::move(*row));
    }
    // The lowest id listed becomes the selection, or 0 on an empty tab. It is set before the cells
    // go in, because a cell compares its own id with it to decide whether to draw its highlight.
    TitleCell::selectedId() = rows.empty() ? 0 : rows.begin()->first;
    setLabelInfo(TitleCell::selectedId());
    for (const auto& [id, row] : rows) table_->insertCellAtIndex(row, id, false);
    table_->updateView();
}

std::optional<CTitleCellInfo> CTitleUILayer::getTitleCellFromID(int titleId, int tab) {
    const std::optional<TitleRow> title = readTitleRow(titleId);
    if (!title || !titles::isListedOn(*title, tab)) return std::nullopt;
    return CTitleCellInfo{titleId, title->name, title->isPicture(), title->picture,
                          Helper::getColorByQuality(title->quality)};
}

void CTitleUILayer::onSelectedCell(Table&, TitleCell& cell) {
    globals().pushOnNewComerGuide(kGuideAdvance);
    // Cells are inserted under their title id, so the selected id finds the old cell. This has to
    // happen before the id is overwritten, or the old highlight would stay on.
    if (TitleCell* before = table_->getCellAtIndex(TitleCell::selectedId())) before->showHighlight(false);
    TitleCell::selectedId() = cell.info().titleId;
    cell.showHighlight(true);
    setLabelInfo(cell.info().titleId);
}

void CTitleUILayer::setLabelInfo(int titleId) {
    const auto show = [this](int tag, std::string_view words) { childByTag<engine::Label>(tag)->setText(words); };
    for (std::size_t line = 0; line < titles::kDescriptionLines; ++line) {
        show(kFirstDescriptionTag + static_cast<int>(line), "");
    }
    const std::optional<TitleRow> title = titleId == 0 ? std::nullopt : readTitleRow(titleId);
    // Id 0 goes on to clear the attributes too; an id that the table lacks ends here with only the
    // description cleared.
    if (titleId != 0 && !title) return;
    for (int tag = kFirstAttributeTag; tag <= kLastAttributeTag; ++tag) show(tag, "");
    if (!title) return;
    const std::vector<std::string> attributes = titles::attributeTexts(*title);
    // The second condition drops attributes beyond the eighth: index 7 has tag 18, the last one,
    // and index 8 would write into the first description line at tag 19.
    for (std::size_t i = 0; i < attributes.size() && kFirstAttributeTag + i <= kLastAttributeTag; ++i) {
        show(kFirstAttributeTag + static_cast<int>(i), attributes[i]);
    }
    const auto lines = titles::splitDescription(title->description);
    for (std::size_t line = 0; line < lines.size(); ++line)
        show(kFirstDescriptionTag + static_cast<int>(line), lines[line]);
}

// Reads the worn id afresh, so it is called once player().titleId is up to date. An id without a
// table row empties the label; the name over the hero is redrawn only if the hero exists.
void CTitleUILayer::setCurTitle() {
    auto* worn = childByTag<engine::Label>(kWornTag);
    const std::optional<TitleRow> title = readTitleRow(player().titleId);
    worn->setText(title ? title->name : "");
    if (title) worn->setTint(Helper::getColorByQuality(title->quality));
    if (Player* me = entities().getMe()) me->createNameInfo();
}

// Only a title that the list shows is worn.
void CTitleUILayer::activeTitle() {
    const int chosen = TitleCell::selectedId();
    // The selected id outlives the screen, so it may stem from an earlier opening. Checking it
    // against the rows now in the table keeps such an id from being sent.
    if (chosen == 0 || !table_->rows().contains(chosen)) return showTipOf("TITLE_ACTIVE_NONEXISTENCE");
    globals().pushOnNewComerGuide(kGuideWait);
    send(chosen);
}

void CTitleUILayer::unloadTitle() {
    // Title id 0 means wearing none.
    send(0);
}

void CTitleUILayer::send(int titleId) {
    // Noted before the request goes out, since the answer's handler learns from it which change
    // was asked for.
    sent_ = titleId;
    waitThenSend([titleId] { network().postChangeTitlePotocol(titleId); });
}

void CTitleUILayer::onGetTitleCompleted(const NetworkState* state) {
    if (!state || !state->ok()) return;
    // Marker and list are moved separately, so both calls are needed to keep them on the same tab.
    moveMarker(titles::kAllTab);
    showTitleList(titles::kAllTab);
}

// Read against what was sent, whatever was touched meanwhile.
void CTitleUILayer::onChangeTitleCompleted(const NetworkState* state) {
    reportGuidedAnswer();
    if (!sent_) return;
    // Emptied before the result is looked at, so a refused change is over as well and a stray
    // later answer finds nothing to apply.
    const int sent = *std::exchange(sent_, std::nullopt);
    if (!finishRequest(state, kChangeTips)) return;
    Player* me = entities().getMe();
    if (sent == 0) {
        // With no title worn there is nothing to take off, so only the tip differs and the
        // player's data stay untouched.
        if (player().titleId == 0) {
            showTipOf("TITLE_UNLOAD_NONEXISTENCE");
        } else {
            showTipOf("TITLE_UNLOAD_SUCCESS");
            player().titleId = 0;
            if (me) me->setTitle(0);
        }
    } else {
        showTipOf("TITLE_ACTIVE_SUCCESS");
        player().titleId = sent;
        if (me) me->setTitle(sent);
    }
    // Comes last because it reads the id stored just above.
    setCurTitle();
}

}  // namespace oblin
