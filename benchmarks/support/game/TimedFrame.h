// One frame of the game as a player gets it, its step and the drawing of the stage, timed as every game benchmark
// times its frames.
#pragma once

namespace oblin::test {
class GameClient;
}

namespace oblin::bench {

// The real milliseconds the frame took.
double timedFrame(test::GameClient& game);

}  // namespace oblin::bench
