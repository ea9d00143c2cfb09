/*
 * Steps the game first and draws the stage second, so the measured drawing shows that step's
 * changes.
 */
#include "support/game/TimedFrame.h"

#include "engine/scene/Stage.h"
#include "support/Figures.h"
#include "support/Game.h"

namespace oblin::bench {

double timedFrame(test::GameClient& game) {
    return milliseconds([&] {
        game.step();
        engine::Stage::instance().draw();
    });
}

}  // namespace oblin::bench
