/*
 * Resizes the stage's frame around two screenshots.
 */
#include "support/Gallery.h"

#include <fmt/format.h>

#include "engine/scene/Stage.h"

namespace oblin::test {

void shootBothSizes(Driver& driver, std::string_view name) {
    engine::Stage& stage = engine::Stage::instance();
    // Read before the first resize, since the last line puts it back.
    const Size window = stage.frameSize();
    const Size phone = stage.designSize();
    stage.setFrameSize(phone);
    driver.screenshot(name);
    stage.setFrameSize({phone.width * 2, phone.height * 2});
    driver.screenshot(fmt::format("{}-x2", name));
    stage.setFrameSize(window);
}

}  // namespace oblin::test
