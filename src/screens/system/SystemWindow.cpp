/*
 * Gives a layer a fixed frame, a title picture and a close button that removes the whole layer.
 */
#include "screens/system/SystemWindow.h"

#include "ui/Layout.h"

namespace oblin {

void SystemWindow::createWindow(std::string_view title) {
    setSize({382, 277});
    place(nineSlice("9905028", size()), middleOf(this));
    place(picture(title), {191, 250});
    place(button(kCloseButton), {359, 254}).onPress([this] { removeFromParent(); });
}

}  // namespace oblin
