#include "world/entity/feedback/PlayerNameInfoWidget.h"

#include "support/engine/PixelTest.h"

namespace oblin::test {
namespace {

using NamePlate = PixelTest;

// A figure at an edge of the map stands at an edge of the screen, and his plate is read there whole; in the middle
// it stands centred over him.
TEST_F(NamePlate, OverAFigureAtTheScreensEdgeIsReadWhole) {
    for (const float x : {4.f, 400.f, 796.f}) {
        const auto plate = PlayerNameInfoWidget::createNameInfo();
        plate->setFirstLineInfo("Lv.7  Grimwald the Stormcaller", "");
        plate->setFirstLineInfoColor({255, 255, 255});
        show(plate, {x, 240});
        step();
        const float width = plate->children().front()->boundingBox().width;
        const Rect ink = inkOnScreen();
        EXPECT_GT(ink.width, width - 12) << x;
        EXPECT_LE(ink.right(), 800) << x;
        if (x == 400) {
            EXPECT_NEAR(ink.center().x, 400, 3);
        }
        plate->removeFromParent();
    }
}

}  // namespace
}  // namespace oblin::test
