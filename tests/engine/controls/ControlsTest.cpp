/*
 * Drives menus, table views and sliders with simulated fingers and looks at what they report and
 * draw. Each control is shown through a test::Driver, which presses, moves, waits and reads back
 * pixels. Callbacks and delegate methods store what they hear, and the tests compare that record
 * after the gestures. World y grows upwards, which decides the row numbers and signs expected
 * below.
 */
#include <gtest/gtest.h>

#include "engine/controls/Menu.h"
#include "engine/controls/Slider.h"
#include "engine/controls/TableView.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/Texture.h"
#include "engine/input/TouchDispatcher.h"
#include "support/engine/Driver.h"

namespace oblin::engine {
namespace {

struct Menus : testing::Test {
    // Items are red at rest and green when pressed, and centred on their position. One still
    // selected when its callback runs is heard as '!', so a plain name also proves that the press
    // was cleared first.
    PictureItem* addItem(char name, Vec2 position) {
        auto item =
            create<PictureItem>(create<ColorLayer>(kRed, Size{100, 40}), create<ColorLayer>(kGreen, Size{100, 40}),
                                [this, name](MenuItem& self) { heard += self.isSelected() ? '!' : name; });
        item->setPosition(position);
        return menu->addChild(item);
    }

    test::Driver game;
    Node* holder = game.show(create<Node>());
    Menu* menu = holder->addChild(create<Menu>());
    std::string heard;
};

TEST_F(Menus, ShowsThePressAndActivatesTheItemUnderTheLiftedFinger) {
    addItem('a', {100, 100});
    PictureItem* second = addItem('b', {300, 100});
    game.press({100, 100});
    EXPECT_EQ(game.pixel({100, 100}), kGreen);
    game.move({300, 100});
    EXPECT_EQ(game.pixel({100, 100}), kRed);
    EXPECT_TRUE(second->isSelected());
    game.release({300, 100});
    // Neither lifting away from the item nor a cancelled press activates it, so nothing joins the
    // "b".
    game.drag({100, 100}, {100, 300});
    game.press({100, 100});
    TouchDispatcher::instance().cancelAll();
    EXPECT_EQ(heard, "b");
    EXPECT_EQ(game.pixel({100, 100}), kRed);
}

TEST_F(Menus, TheFirstItemAddedThatCanBePressedWins) {
    PictureItem* first = addItem('a', {100, 100});
    addItem('b', {100, 100})->setZ(5);
    first->setOpacity(0);
    // This is the item's very corner, 50 and 20 from its centre, and an opacity of 0 does not keep
    // it from being pressed.
    game.tap({150, 120});
    first->setEnabled(false);
    game.tap({100, 100});
    holder->setVisible(false);
    game.tap({100, 100});
    EXPECT_EQ(heard, "ab");
}

TEST_F(Menus, AnItemMayRemoveItsMenuAndAMenuMayLoseThePressedItem) {
    PictureItem* doomed = addItem('a', {100, 100});
    game.press({100, 100});
    doomed->removeFromParent();
    game.release({100, 100});
    // This callback replaces the one from addItem(), and the item has to outlive the call although
    // its whole tree is gone.
    addItem('b', {100, 100})->setCallback([&](MenuItem& item) {
        holder->removeFromParent();
        heard += item.isDisposed() ? "gone" : "there";
    });
    game.tap({100, 100});
    EXPECT_EQ(heard, "gone");
}

TEST_F(Menus, AStateWithoutAPictureShowsTheNormalOneAndDisabledWordsStayGrey) {
    PictureItem* plain = addItem('a', {100, 100});
    plain->setSelectedPicture(nullptr);
    game.press({100, 100});
    EXPECT_EQ(game.pixel({100, 100}), kRed);
    game.release({100, 100});
    plain->setEnabled(false);
    EXPECT_EQ(game.pixel({100, 100}), kRed);

    LabelItem* words = menu->addChild(create<LabelItem>(create<ColorLayer>(kWhite, Size{40, 40})));
    words->setPosition({400, 100});
    words->setEnabled(false);
    const Color grey = game.pixel({400, 100});
    EXPECT_NE(grey, kWhite);
    // The tint reaches the words only once they are enabled again.
    menu->setTint(kYellow);
    EXPECT_EQ(game.pixel({400, 100}), grey);
    words->setEnabled(true);
    EXPECT_EQ(game.pixel({400, 100}), kYellow);
}

TEST_F(Menus, AlignsItemsAboutItsPosition) {
    const Node* first = addItem('a', {});
    const Node* second = addItem('b', {});
    menu->alignHorizontally(10);
    // Two widths of 100 and the gap make 210, so the centres lie 55 either side of 0.
    EXPECT_EQ(first->position(), Vec2(-55, 0));
    EXPECT_EQ(second->position(), Vec2(55, 0));
    menu->alignVertically(10);
    EXPECT_EQ(first->position(), Vec2(0, 25));
}

// Five rows of 40 show, from y 100 to 300.
struct Tables : testing::Test, TableSource, TableViewDelegate {
    Tables() { table->setDelegate(this); }

    Size cellSize() const override { return {200, 40}; }
    int rowCount() const override { return rows; }
    Ref<TableCell> cellAt(TableView& view, int) override {
        if (Ref<TableCell> spare = view.takeSpareCell()) return spare;
        ++built;
        auto cell = create<TableCell>();
        cell->addChild(create<ColorLayer>(kBlue, cellSize()));
        return cell;
    }
    void onCellTapped(TableView&, TableCell& cell) override { tapped.push_back(cell.row()); }
    void onCameToRest(ScrollView&) override { ++rests; }

    test::Driver game;
    // The rows and counters come before the table, which is given this fixture as its source and
    // may ask it at once.
    int rows = 50;
    int built = 0;
    int rests = 0;
    std::vector<int> tapped;
    TableView* table = game.show(create<TableView>(this, Size{200, 200}), {100, 100});
};

TEST_F(Tables, TellsATapFromADragAndComesToRestOnceAfterAFling) {
    // Content of 2000 in a view of 200 gives -1800 with the first row on show. The tap at 250 is
    // then 50 below the top edge, hence row 1.
    EXPECT_EQ(table->offset().y, 200 - 50 * 40);
    game.tap({150, 250});
    game.drag({150, 110}, {150, 210}, 5);
    game.wait(3);
    EXPECT_GT(table->offset().y - table->minOffset().y, 300);
    EXPECT_EQ(tapped, std::vector{1});
    EXPECT_EQ(rests, 1);
    EXPECT_LE(built, 7);
    EXPECT_EQ(game.pixel({150, 299}), kBlue);
    EXPECT_EQ(game.pixel({150, 301}), kBlack);

    table->setVisible(false);
    game.tap({150, 250});
    EXPECT_EQ(tapped.size(), 1u);
}

TEST_F(Tables, SpringsBackExactlyToEitherEnd) {
    // Pulls the content past its first row; the second drag does the same at the last.
    game.drag({150, 290}, {150, 120});
    game.wait(1);
    EXPECT_EQ(table->offset(), table->minOffset());
    table->setOffset({0, -30});
    game.drag({150, 120}, {150, 290});
    game.wait(1);
    EXPECT_EQ(table->offset(), Vec2());
    EXPECT_TRUE(table->cellAt(49));
}

TEST_F(Tables, KeepsItsDistanceFromTheTopAsRowsComeAndGo) {
    table->setOffset(table->minOffset() + Vec2{0, 80});
    // The index passed is 50, but rows is already 51 when insertRow() is entered, so the source
    // knows of the new row before the table can ask.
    table->insertRow(rows++);
    // At 80 past the top, y 290 is 90 into the content, which is row 2.
    game.tap({150, 290});
    rows = 80;
    table->reload();
    game.tap({150, 290});
    rows = 2;
    table->reload();
    game.tap({150, 290});
    game.tap({150, 110});
    table->removeRow(--rows);
    EXPECT_EQ(tapped, (std::vector{2, 2, 0}));
    EXPECT_EQ(table->container().children().size(), 1u);
}

TEST_F(Tables, BottomUpPutsTheFirstRowAtTheBottomAndStillStartsAtTheTop) {
    table->removeFromParent();
    TableView* upward = game.show(create<TableView>(this, Size{200, 200}, TableView::Order::BottomUp), {100, 100});
    upward->setDelegate(this);
    EXPECT_EQ(upward->offset().y, 200 - 50 * 40);
    game.tap({150, 290});
    upward->setOffset({});
    game.tap({150, 110});
    game.tap({150, 150});
    EXPECT_EQ(tapped, (std::vector{49, 0, 1}));
    // At offset 0 five rows of 40 fill the 200 exactly, so the sixth has no cell.
    EXPECT_TRUE(upward->cellAt(4) && !upward->cellAt(5));
}

TEST(Sliders, FollowTheFingerWithinTheAllowedRange) {
    test::Driver game;
    const auto block = [](int width) { return create<Sprite>(Texture::fromImage(Image(width, 20, kWhite))); };
    Slider* slider = game.show(create<Slider>(block(200), block(200), block(20)), {400, 240});
    std::vector<float> values;
    slider->setRange(0, 10);
    slider->setAllowedRange(2, 8);
    slider->setCallback([&](Slider& changed) { values.push_back(changed.value()); });
    game.drag({400, 240}, {700, 100}, 3);
    slider->setEnabled(false);
    game.tap({350, 240});
    // The track runs from 300 to 500 at 20 a unit: the press at 400 gives 5, and the later steps
    // are held at 8 and reported once. The thumb then rests at 300 + 8 * 20 = 460.
    EXPECT_EQ(values, (std::vector{5.f, 8.f}));
    EXPECT_EQ(slider->thumb().worldBox().center(), Vec2(460, 240));
}

}  // namespace
}  // namespace oblin::engine
