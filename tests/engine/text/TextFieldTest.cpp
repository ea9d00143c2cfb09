/*
 * Types into text fields through the shared `TextInput` and checks what a field holds, what it
 * shows and whether input is still active, first without a delegate and then with one that
 * refuses.
 */
#include "engine/text/TextField.h"

#include "support/engine/PixelTest.h"

namespace oblin::test {
namespace {

using namespace engine;
using TextFields = PixelTest;

struct Stubborn : TextFieldDelegate {
    bool allowsDetach(TextField&) override { return false; }
    bool allowsInsert(TextField&, std::string_view text) override { return text != "x"; }
    bool allowsDelete(TextField&, std::string_view last) override { return last != "龙"; }
};

TEST_F(TextFields, TypingWorksByCharactersAndEnterEndsIt) {
    TextField* field = put(create<TextField>("Name", "Arial", 20));
    ASSERT_TRUE(field->attachToInput());
    TextInput::insertText("a龙");
    EXPECT_EQ(field->characterCount(), 2);
    TextInput::deleteBackward();
    EXPECT_EQ(field->shownText(), "a");
    // One character is left, so the second deletion meets an empty field and must change nothing.
    for (int i = 0; i < 2; ++i) TextInput::deleteBackward();
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->shownText(), "Name");

    TextInput::insertText("Ann\nrest");
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_FALSE(TextInput::isActive());
}

TEST_F(TextFields, TheDelegateCanRefuseAnythingButTheFieldsLeaving) {
    Stubborn delegate;
    const auto field = create<TextField>("", "Arial", 20);
    put(field)->setDelegate(&delegate);
    field->attachToInput();
    // The delegate lets in 龙 and y, refuses x, and refuses the detaching that the newline asks
    // for. The two deletions then take y and fail on 龙.
    for (const char* text : {"龙", "x", "y", "\n"}) TextInput::insertText(text);
    for (int i = 0; i < 2; ++i) TextInput::deleteBackward();
    EXPECT_EQ(field->text(), "龙");
    EXPECT_TRUE(TextInput::isActive());

    field->removeFromParent();
    EXPECT_FALSE(TextInput::isActive());
}

}  // namespace
}  // namespace oblin::test
