// The light fixture: the sample pack's texts, database and pictures on an empty stage, with no servers.
//
//   TEST_F(Toasts, GoAway) {
//       game.show(create<TipWidget>(text("BAG_TIP_ISFULL")));
//       game.wait(3);
//       EXPECT_FALSE(game.shows(text("BAG_TIP_ISFULL")));
//   }
#pragma once

#include <gtest/gtest.h>

#include "core/ResourceManager.h"
#include "support/Phone.h"

namespace oblin::test {

class PackTest : public testing::Test {
protected:
    PackTest();

    Phone game;
};

}  // namespace oblin::test
