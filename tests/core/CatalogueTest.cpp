/*
 * Loads small catalogue files and checks which pictures, buttons and animations the shared
 * UIManager then offers. The fixture writes plain white images whose widths all differ, so a width
 * or rectangle tells which file a picture came from. Each case writes its files into the storage
 * of the game and loads them before asking for names. Much of what is checked is precedence: which
 * definition wins when a name appears more than once.
 */
#include "core/catalogue/UIManager.h"
#include "engine/controls/MenuItem.h"
#include "support/PackTest.h"

namespace oblin::test {
namespace {

class Catalogue : public PackTest {
protected:
    // The widths 40, 20, 8 and 9 identify the pictures in the cases below.
    Catalogue() {
        for (const auto& [name, width] : {std::pair{"a.png", 40}, {"b.png", 20}, {"run1.png", 8}, {"run2.png", 9}})
            engine::Image{width, 16, kWhite}.savePng(game.storagePath(name));
    }

    void load(const std::string& name, std::string_view content) {
        game.writeStorage(name, content);
        catalogue.loadFile(name);
    }
    // An unknown name gives an empty rectangle, so absent pictures can stand in the same table as
    // present ones.
    Rect rectOf(std::string_view name) const {
        return catalogue.hasPicture(name) ? catalogue.getFrameWithName(name)->rect : Rect{};
    }
    // The result is null when the button is of another kind, such as one made of text.
    engine::Ref<engine::PictureItem> pictureButton(const std::string& name) const {
        return dynamic_cast<engine::PictureItem*>(catalogue.getButtonByName(name).get());
    }

    com::tavelin::UIManager& catalogue = *com::tavelin::UIManager::sharedManager();
};

TEST_F(Catalogue, APictureKeepsItsFirstDefinitionWhateverItsSource) {
    game.writeStorage("a.plist", R"(<plist><dict><key>metadata</key><dict><key>format</key><integer>3</integer></dict>
        <key>frames</key><dict><key>packed.png</key><dict><key>textureRect</key><string>{{1,2},{3,4}}</string>
        <key>spriteSize</key><string>{3,4}</string><key>aliases</key><array><string>nick</string></array></dict>
        </dict></dict></plist>)");
    // This file names index.ini in turn, so loading has to cope with a circle. Its packed and
    // whole come too late to replace the earlier definitions; only late is new.
    game.writeStorage("later.ini", "[File_Image]\npacked=b.png\nwhole=a.png\nlate=a.png\n[MAIN_UI_RES]\nindex.ini");
    // The nick from the plist wins over the alias of the same name here. The numbered sections are
    // followed from 1 until a number is missing, so behindGap under 3 is not reached, and three
    // numbers make no rectangle.
    load("index.ini", R"(
        [MAIN_UI_RES]
        a.plist
        absent.ini
        later.ini
        [File_Image]
        whole=b.png
        [Alias]
        nick=whole
        other=whole
        dangling=nowhere
        [Image_Rect_File_1]
        file=a.png
        [Image_Rect_ImgName_1]
        cut=5, 6, 7, 8
        short=5,6,7
        [Image_Rect_File_3]
        file=a.png
        [Image_Rect_ImgName_3]
        behindGap=1,1,1,1)");
    // A file that was loaded once is not read again, so reread stays unknown.
    load("index.ini", "[File_Image]\nreread=a.png");

    const std::map<std::string, Rect> expected{
        {"packed", {1, 2, 3, 4}},
        {"packed.png", {1, 2, 3, 4}},
        {"nick", {1, 2, 3, 4}},
        {"whole", {0, 0, 20, 16}},
        {"other", {0, 0, 20, 16}},
        {"late", {0, 0, 40, 16}},
        {"cut", {5, 6, 7, 8}},
        {"short", {}},
        {"behindGap", {}},
        {"dangling", {}},
        {"reread", {}},
    };
    for (const auto& [name, rect] : expected) EXPECT_EQ(rectOf(name), rect) << name;
}

TEST_F(Catalogue, AnUnknownNameOrAMissingTextureGivesNullAndIsReported) {
    load("index.ini", "[File_Image]\nlost=lost.png");
    game.log.expect("unheard-of");
    game.log.expect("lost.png");
    EXPECT_FALSE(resources().getSpriteByName("unheard-of"));
    EXPECT_FALSE(resources().getSpriteByName("lost"));
}

TEST_F(Catalogue, AButtonComesFromTheFirstKindThatDefinesIt) {
    // The name cut is defined as text, as image files and as rectangles. The rectangles win, which
    // the width of 5 shows, since b.png would give 20.
    load("index.ini", R"(
        [Button_Text]
        cut=Never seen
        worded=Hello
        [Button_Image]
        cut=b.png,b.png
        filed=a.png, b.png
        single=a.png
        [Button_Rect_File_1]
        file=a.png
        [Button_Rect_BtName_1]
        cut=0,0,5,5, 5,0,6,6
        [File_Image]
        drawn=a.png
        drawn_d=b.png)");

    EXPECT_EQ(pictureButton("cut")->width(), 5);
    EXPECT_EQ(pictureButton("cut")->disabledPicture()->width(), 6);
    EXPECT_EQ(pictureButton("filed")->disabledPicture()->width(), 20);
    // There is a picture with the ending _d but none for the selected state, and that state stays
    // empty.
    EXPECT_FALSE(pictureButton("drawn")->selectedPicture());
    EXPECT_EQ(pictureButton("drawn")->disabledPicture()->width(), 20);
    game.show(catalogue.getButtonByName("worded"));
    // One picture is not enough for a picture button, so single turns into a text button that
    // shows its own name.
    EXPECT_EQ(game.show(catalogue.getButtonByName("single", 7))->tag(), 7);
    EXPECT_EQ(game.shownTexts(), "  Hello\n  single\n");

    const auto button = pictureButton("filed");
    catalogue.setButtonText(*button, "Go", "Arial", 12, {0.5f, 0.25f});
    const engine::Node& caption = *button->disabledPicture()->children().at(0);
    // The place is a fraction of the button's 40 by 16, not of the disabled picture's 20 by 16:
    // 0.5 * 40 = 20 and 0.25 * 16 = 4.
    EXPECT_EQ(caption.position(), Vec2(20, 4));
    EXPECT_EQ(caption.opacity(), 90);
    catalogue.removeButtonText(*button);
    EXPECT_TRUE(caption.isDisposed());
}

TEST_F(Catalogue, AnimationsComeFromNumberedFilesOrFromAGrid) {
    // The run section joins its animation name with the indices to get run1.png and run2.png. The
    // grid section cuts cells of 10 by 4 out of one picture, starting at 0,1.
    game.writeStorage("moves.ini",
                      "[1]\nName=run\nAnimation=run\nIndex=1,2\nDelay=0.5\n"
                      "[2]\nName=grid\nType=2\nAnimation=a.png\nIndex=4,5\nSize=10,4\nPos=0,1\n"
                      "[4]\nName=behindGap\nAnimation=run\nIndex=1,2");
    catalogue.loadAnimtionWithFile("moves.ini");

    const auto grid = catalogue.getAnimtion("grid");
    ASSERT_EQ(grid->frames.size(), 2u);
    // Cells count from 1 and a.png holds four in a row. Cell 4 is therefore the last of the first
    // row, at x = 30, and cell 5 begins the next row, at y = 1 + 4.
    EXPECT_EQ(grid->frames[0]->rect, Rect(30, 1, 10, 4));
    EXPECT_EQ(grid->frames[1]->rect, Rect(0, 5, 10, 4));
    EXPECT_EQ(catalogue.getAnimtion("grid"), grid);
    EXPECT_FALSE(catalogue.getAnimate("behindGap"));

    const auto* runner = game.show(catalogue.getSpriteWithAnimate("run", true));
    // With 0.5 seconds a frame, 0.75 falls into the second frame, 9 wide. At 1.25 the animation
    // has started over and shows the first, 8 wide.
    game.wait(0.75);
    EXPECT_EQ(runner->width(), 9);
    game.wait(0.5);
    EXPECT_EQ(runner->width(), 8);
}

}  // namespace
}  // namespace oblin::test
