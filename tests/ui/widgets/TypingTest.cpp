// The text inputs under a keyboard.
#include "support/PackTest.h"
#include "ui/kit/UiEditBox.h"
#include "ui/widgets/AutoReturnRow_TextLabel.h"
#include "ui/widgets/CursorTextField.h"
#include "ui/widgets/PopupListBox.h"
#include "ui/widgets/TextFieldTTFWithCursor.h"

namespace oblin::test {
namespace {

// Types, deletes and taps on the text inputs through a simulated keyboard and compares the stored
// text with what is drawn. openLine attaches its field to the keyboard before it returns, so the
// next game.type goes there; the other inputs are attached by a tap or by attachToInput. An input
// that is closed or removed must leave engine::TextInput inactive, or it would still hold the
// keyboard when the next one opens.
class Typing : public PackTest {
protected:
    TextFieldTTFWithCursor* openLine() {
        auto* line =
            game.show(TextFieldTTFWithCursor::textFieldWithWidthHeight(200, 30, "Arial", 18, engine::HAlign::Left));
        line->attachWithIME();
        return line;
    }
};

TEST_F(Typing, ALineKeepsToItsLimitInCharacters) {
    struct Case {
        bool numbers;
        int limit;
        std::vector<std::string> typed;
        std::string kept;
    };
    // The limit counts characters, not bytes: a英雄 is three characters in seven bytes. An insertion
    // that no longer fits is refused whole, so "ab" stays without a c. One that is longer than the
    // limit by itself replaces the text with its own first characters, which is why the a is gone
    // in the second case. A limit of -1 means none.
    const Case cases[] = {{false, 3, {"a英", "雄", "b"}, "a英雄"},
                          {false, 3, {"a", "一二三四五"}, "一二三"},
                          {false, 3, {"ab", "cd"}, "ab"},
                          {true, -1, {"12", "a3"}, "123"},
                          {true, 2, {"12", "a3"}, "12"}};
    for (const Case& each : cases) {
        TextFieldTTFWithCursor* line = openLine();
        line->setIsOnlyInputNumbers(each.numbers);
        line->setMaxLength(each.limit);
        for (const std::string& words : each.typed) game.type(words);
        EXPECT_EQ(line->getString(), each.kept);
        line->removeFromParent();
        EXPECT_FALSE(engine::TextInput::isActive());
    }
}

TEST_F(Typing, APasswordShowsAStarForEachCharacterAndABlinkingCursor) {
    TextFieldTTFWithCursor* line = openLine();
    line->setIsCipherEnabled(true);
    game.type("密码是我");
    // One backspace takes a whole character, which is three bytes here.
    game.backspace();
    EXPECT_EQ(line->getString(), "密码是");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("***|"));
    game.wait(0.5);
    // The cursor was drawn half a second ago and is now in the dark half of its blinking.
    EXPECT_FALSE(game.shows("|"));
    EXPECT_FALSE(game.shows("密"));
    line->detachWithIME();
    EXPECT_FALSE(game.shows("*"));
}

TEST_F(Typing, ALetterOpensOnATapAddsToItsTextAndWraps) {
    CursorTextField* letter = game.show(CursorTextField::textFieldWithPlaceHolder(" ", "Arial", 17), {100, 200});
    letter->setAnchor({0, 0.5});
    letter->setInputWidth(120);
    letter->setInpuntText(" ");
    // The field reaches from 100 to 220, so this tap misses it. The drag after it starts inside,
    // but a moving touch does not open the keyboard either.
    game.tap({300, 200});
    game.drag({110, 200}, {130, 200});
    EXPECT_FALSE(engine::TextInput::isActive());

    game.tap({110, 200});
    for (const char* words : {"Dear", " ", "friend, 你好吗", " "}) game.type(words);
    // Takes the last space and the 吗; the leading space set before the typing is kept.
    game.backspace(2);
    EXPECT_EQ(letter->getInputText(), " Dear friend, 你好");
    EXPECT_EQ(letter->block().lineCount, 2);
    letter->closeIME();
    EXPECT_FALSE(engine::TextInput::isActive());
}

TEST_F(Typing, TheEleventhInsertionEndsALine) {
    auto* field = game.show(AutoReturnRow_TextLabel::textFieldWithPlaceHolder("", "Arial", 17));
    field->attachToInput();
    for (int i = 0; i < 12; ++i) game.type("a");
    // Eleven insertions fill the first line, and the twelfth lands after the line break.
    EXPECT_EQ(field->text(), "aaaaaaaaaaa\na");
}

TEST_F(Typing, AMessageListFollowsItsNewestEntryAndDropsTheOlderHalf) {
    constexpr Rect kView{100, 200, 300, 150};
    PopupListBox* list = game.show(PopupListBox::create({300, 600}, kView.size(), kView.x, kView.y));
    list->createEditBox("9905111", "9905112", 20, 18, 0);
    list->createButton({500, 100}, "9901010", "9901009");
    for (char name = 'A'; name <= 'K'; ++name) {
        game.tap(game.find<kit::UiEditBox>());
        // A single char has no terminating zero, so the length must be given with its address.
        game.type({&name, 1});
        game.tap({500, 100});
        game.wait(0.5);
        // The newest entry has to lie inside the view each time, which holds for the later ones
        // only if the list scrolls along.
        EXPECT_TRUE(kView.contains(game.findText({&name, 1})->worldBox().center())) << name;
    }
    EXPECT_FALSE(game.shows("E"));
    EXPECT_TRUE(game.shows("F"));
}

}  // namespace
}  // namespace oblin::test
