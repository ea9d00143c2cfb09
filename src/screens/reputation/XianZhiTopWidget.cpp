/*
 * Lines up five fixed pictures in init(), which keeps no state and has no failure to report.
 */
#include "screens/reputation/XianZhiTopWidget.h"

#include "ui/Layout.h"

namespace oblin {

bool XianZhiTopWidget::init() {
    place(picture("9905050"), {226, 450});
    place(picture("9905050"), {572, 450});
    place(picture("9905038"), {348, 453});
    place(picture("9805176"), {400, 453});
    place(picture("9905037"), {451, 453});
    return true;
}

}  // namespace oblin
