/*
 * Drives list boxes, slide pages and a keyed table with made-up touches, then checks what they
 * report, where they come to rest and which pixels they draw. Probes stand in for rows and pages,
 * and their diary tells a tap from a touch that turned into a scroll. Motion goes on after the
 * finger lifts, so tests that look at a resting place wait first. The last test puts the kit's
 * widgets on one page and takes a picture of it in the middle of a swipe.
 */
#include "engine/controls/MenuItem.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/RenderTexture.h"
#include "engine/input/TouchDispatcher.h"
#include "ui/Layout.h"
#include "ui/kit/KitTest.h"
#include "ui/kit/Ui9GridNode.h"
#include "ui/kit/UiButton.h"
#include "ui/kit/UiEditBox.h"
#include "ui/kit/UiHelper.h"
#include "ui/kit/UiListBox.h"
#include "ui/kit/UiSlidePage.h"
#include "ui/widgets/ExtendTableView.h"

namespace oblin::test {
namespace {

using engine::create;
using kit::UiStyleEnum;

// Every view covers x 300 to 500 and y 140 to 340.
struct Lists : KitTest {
    // Five rows of 40 fill the view. In a vertical list row 0 is at the top, y 300 to 340, and in
    // a horizontal one it is at the left, x 300 to 340. Each probe is named after its index, so
    // the diary shows which row was touched.
    kit::UiListBox* showList(int rows, UiStyleEnum style = UiStyleEnum::Vertical) {
        kit::UiListBox* list = game.show(kit::UiListBox::createWithSize({200, 200}, 40, style), {400, 240});
        list->setItemAlignment(kit::UiListBox::Alignment::Center);
        for (int i = 0; i < rows; ++i) list->addItem(probe(std::to_string(i)));
        return list;
    }
    kit::UiSlidePage* showPager(UiStyleEnum style) {
        kit::UiSlidePage* pager = game.show(kit::UiSlidePage::create({200, 200}, style), {400, 240});
        for (const char* name : {"a", "b", "c"}) pager->addItem(probe(name, {200, 200}));
        // Pages report into the same diary as the probes, which lets a test check that a page's
        // touch is cancelled before the turn is reported.
        pager->setTarget([this](kit::UiSlidePage& self) { diary_ += fmt::format("page {}, ", self.getCurrentPage()); });
        return pager;
    }
};

TEST_F(Lists, ADragCancelsTheTapAndTheFlingRestsOnAWholeRow) {
    kit::UiListBox* list = showList(40);
    game.tap({400, 280});
    // Starts on row 4, y 140 to 180, and moves 135 points in five steps of 27. The row under the
    // finger is told that its touch is cancelled, so it never counts as tapped.
    game.drag({400, 150}, {400, 285}, 5);
    EXPECT_EQ(heard(), "1 tapped, 4 cancelled, ");
    game.wait(1);
    // Three rows dragged, one on, and six for 27 points in the last frame.
    EXPECT_EQ(list->scrolled(), 10 * 40);
    EXPECT_FALSE(list->getItemObjectAtIndex(0)->isVisible());
    EXPECT_TRUE(list->getItemObjectAtIndex(14)->isVisible());
    // With 400 points scrolled, ten rows are above the view and y 330 falls on row 10.
    game.tap({400, 330});
    EXPECT_EQ(heard(), "10 tapped, ");
}

TEST_F(Lists, ATapBetweenRowsSnapsAndAShortListOnlyTaps) {
    kit::UiListBox* list = showList(40);
    game.press({400, 150});
    game.move({400, 175});
    // Ends the touch 25 points into the scroll, which leaves the list between two rows. The
    // heard() that follows throws away what the drag itself wrote.
    engine::TouchDispatcher::instance().cancelAll();
    heard();
    // Row 0 now covers y 325 to 365, so the finger does land on it, but the touch goes to settling
    // the list and the row hears a cancel. From 25 points the list settles at 40, the nearer row
    // edge, and not at 0.
    game.tap({400, 330});
    game.wait(1);
    EXPECT_EQ(heard(), "0 cancelled, ");
    EXPECT_EQ(list->scrolled(), 40);

    list->removeAllItem();
    list->addItem(probe("only"));
    // The drag begins below the only row and a list this short has nowhere to scroll. The tap at y
    // 330 then finds the row at the top, which also shows that the 40 points scrolled earlier are
    // gone.
    game.drag({400, 150}, {400, 300});
    game.tap({400, 330});
    // An end without a beginning must add no second tap.
    list->onTouchEnded({});
    EXPECT_EQ(heard(), "only tapped, ");
}

TEST_F(Lists, RowsCloseUpWhenOneRemovesItself) {
    kit::UiListBox* list = showList(3, UiStyleEnum::Horizontal);
    auto* second = static_cast<Probe*>(list->getItemObjectAtIndex(1));
    // The row removes itself from inside its own tap, so the list has to cope with losing an item
    // while it is still handing out the touch.
    second->whenTapped = [=] { list->removeItem(second); };
    game.tap({360, 240});
    // The same spot now belongs to the row that was third, since it moved from x 400 to 360. The
    // next tap, at x 400, finds nothing.
    game.tap({360, 240});
    game.tap({400, 240});
    EXPECT_EQ(heard(), "1 tapped, 2 tapped, ");
    EXPECT_EQ(list->getItemObjectAtIndex(1)->worldBox().center(), Vec2(360, 240));
}

TEST_F(Lists, APageIsAskedForOnceAsTheDragNearsIt) {
    struct Loader : kit::TouchMoveDelegate {
        void onTouchMoveDelegate(int page) override { pages.push_back(page); }
        std::vector<int> pages;
    } loader;
    showList(40)->setTouchMoveDelegate(&loader, 40, 10, 200, 0, 1);
    // A drag of 100 points asks for nothing. The next one goes on for 180 and asks for page 2, and
    // comparing the whole vector rules out a repeated request.
    game.drag({400, 150}, {400, 250});
    EXPECT_TRUE(loader.pages.empty());
    game.drag({400, 150}, {400, 330});
    EXPECT_EQ(loader.pages, std::vector{2});
}

TEST_F(Lists, TheClipStaysWhereItWasUntilItIsPlacedAgain) {
    engine::Node* holder = game.show(create<engine::Node>());
    auto* list = place(holder, kit::UiListBox::createWithSize({200, 200}, 40, UiStyleEnum::Vertical), {400, 240}).get();
    // The offset undoes the list's own corner at 300, 140, so the blue starts at the corner of the
    // screen and reaches well past the view. Both sampled pixels then lie on blue, and the clip
    // alone decides which of them shows it.
    list->getScissorLayer()->addChild(create<engine::ColorLayer>(kBlue))->setPosition({-300, -140});
    // Moving the holder carries the contents along, but the clip stays at x 300 to 500, so 350 is
    // still drawn and 550 is not.
    holder->setX(100);
    EXPECT_EQ(game.pixel({350, 240}), kBlue);
    EXPECT_EQ(game.pixel({550, 240}), kBlack);
    // Setting the layer's position works the clip out afresh, now x 400 to 600, and the two pixels
    // change places.
    list->getScissorLayer()->setPosition({});
    EXPECT_EQ(game.pixel({350, 240}), kBlack);
    EXPECT_EQ(game.pixel({550, 240}), kBlue);
}

TEST_F(Lists, APagerTurnsOnePageForASwipeAndTapsForLess) {
    // The vector points the way the finger moves to reach the next page: left for a horizontal
    // pager, up for a vertical one.
    for (const auto& [style, onward] :
         {std::pair{UiStyleEnum::Horizontal, Vec2{-1, 0}}, {UiStyleEnum::Vertical, {0, 1}}}) {
        kit::UiSlidePage* pager = showPager(style);
        // 29 points still tap and 31 turn the page, so the limit lies between them. 390 points are
        // almost two pages long and yet turn just one. The last 90 find no page after c: the touch
        // is cancelled and page 2 is reported again.
        for (const float length : {29.f, 31.f, 29.f, 390.f, 90.f}) {
            game.drag({400, 240}, Vec2{400, 240} + onward * length);
            game.wait(0.6);
        }
        EXPECT_EQ(heard(), "a tapped, a cancelled, page 1, b tapped, b cancelled, page 2, c cancelled, page 2, ");
        EXPECT_EQ(pager->getItemAtPageIndex(2)->worldBox().center(), Vec2(400, 240));
        // Pages count from 0, so 3 is past the end and the pager stays on page 2.
        pager->setCurrentPage(3);
        EXPECT_EQ(pager->getCurrentPage(), 2);
        pager->removeFromParent();
    }
}

struct NameCell : ExtendTableViewCell<std::string, 200, 40> {
    explicit NameCell(const std::string& name) : ExtendTableViewCell(name, kWhite, kYellow) {}
    bool init() { return addLabelTTFLeft(info(), {16, 20}, "Arial", 20, kWhite); }
};
using NameTable = ExtendTableView<std::string, NameCell>;

TEST_F(Lists, AKeyedTableOrdersItsRowsAndKeepsTheSelectionThroughScrolling) {
    struct Listener : NameTable::Delegate {
        void onSelectedCell(NameTable&, NameCell& cell) override { heard += cell.info() + ", "; }
        void onDidScroll(NameTable& table) override { heard += fmt::format("rest at {}, ", table.getLastVisiblePos()); }
        std::string heard;
    } listener;
    NameTable* table = game.show(NameTable::create({400, 240}, {200, 200}, &listener, true));
    // Keys go in from 90 down to 10, while the table shows the lowest key at the top, so the order
    // of insertion does not matter.
    for (int key = 90; key > 0; key -= 10) table->insertCellAtIndex(fmt::format("row {}", key), key, false);
    // With true the new cell takes the place of the one at key 10 instead of joining it. Once key
    // 20 is removed, "row 30" is second from the top, where the tap at y 290 finds it.
    table->insertCellAtIndex("first", 10, true);
    table->removeCellAtIndex(20);
    game.tap({400, 330});
    game.tap({400, 290});
    EXPECT_EQ(game.findText("first")->tint(), kWhite);
    // Child 0 is hidden while the table is at its top and child 1 shows that there is more below.
    // After the scroll down child 0 appears.
    EXPECT_FALSE(table->childByTag(0)->isVisible());
    EXPECT_TRUE(table->childByTag(1)->isVisible());

    game.drag({400, 150}, {400, 330});
    game.wait(1);
    // A key whose row has scrolled out of view gives no cell, so callers must check the result.
    EXPECT_FALSE(table->getCellAtIndex(30));
    EXPECT_TRUE(table->childByTag(0)->isVisible());
    game.drag({400, 330}, {400, 150});
    game.wait(1);
    // The row was out of view in between, so its selection has to come from the table and be put
    // back on the cell when it returns.
    EXPECT_EQ(game.findText("row 30")->tint(), kYellow);
    EXPECT_EQ(listener.heard, "first, row 30, rest at 7, rest at 5, ");
}

TEST_F(Lists, Gallery) {
    engine::Node* page = game.show(create<engine::ColorLayer>(Color{60, 44, 34}));
    const auto card = [&](const std::string& words, Size size) {
        auto widget = probe(words, size);
        place(widget, nineSlice("9905001", size), size.center());
        place(widget, label(words, bold(18)), size.center());
        return widget;
    };

    auto* list = place(page, kit::UiListBox::createWithSize({200, 220}, 50, UiStyleEnum::Vertical), {130, 340}).get();
    list->setItemAlignment(kit::UiListBox::Alignment::Center);
    for (int i = 1; i <= 8; ++i) list->addItem(card(fmt::format("List row {}", i), {196, 46}));

    auto* pager = place(page, kit::UiSlidePage::create({240, 220}, UiStyleEnum::Horizontal), {400, 340}).get();
    for (const char* words : {"Page one", "Page two"}) pager->addItem(card(words, {230, 210}));

    place(page, nineSlice("9905001", {220, 220}), {670, 340});
    NameTable* table = page->addChild(NameTable::create({670, 340}, {200, 190}, nullptr, true));
    for (int key = 1; key <= 9; ++key) table->insertCellAtIndex(fmt::format("Table row {}", key), key, false);
    table->setSelected(2);

    kit::UiButton::Items choices;
    for (const char* caption : {"9805034", "9805035", "9805036"})
        choices.push_back(pictureItem(kDialogButton, caption));
    auto* radio = place(page, kit::UiRadioButton::radioWithItems(choices), {200, 170}).get();
    radio->alignItemsHorizontallyWithPadding(20);
    radio->setSelectIndex(1);

    for (const auto& [words, y] : {std::pair{"", 190}, {"Aldric 龙王", 140}, {"secret", 90}}) {
        auto box = place(page, kit::UiEditBox::create(nineSlice("9905001", {240, 40}), nullptr, 0, 20), {620, y});
        box->setColor(kWhite);
        box->setPlaceHolder("Your name");
        box->setPassword(y == 90);
        box->setString(words);
    }

    // The title's z of 1 keeps it above the outline, which is added to the page after it.
    engine::Label* title = place(page, label("Outlined 描边", bold(30, kYellow)), {40, 70}).anchor(kLeftMiddle).z(1);
    page->addChild(kit::UiHelper::createOutlineFont(*title, 2, kRed));
    place(page, kit::Ui9GridNode::create(pictureFrame("9905001")), {400, 60})->setSize({200, 70});

    // The finger is held 80 points into a swipe while the picture is taken, so parts of both pages
    // show.
    game.press({480, 340});
    game.move({400, 340});
    EXPECT_EQ(title->tint(), kYellow);
    game.screenshot("kit");
    game.release({400, 340});
}

}  // namespace
}  // namespace oblin::test
