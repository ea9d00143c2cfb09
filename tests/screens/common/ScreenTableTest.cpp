/*
 * Registers factories under screen records and checks how opening and closing act on a host node.
 * Opening looks the record up, hands the arguments to the factory and adds the result to the host,
 * or returns the screen that is already there. Each failure has to leave the host as it was.
 */
#include "screens/common/Screens.h"

#include "support/PackTest.h"
#include "ui/BaseGameUILayer.h"

namespace oblin::test {
namespace {

using engine::create;
using engine::Node;

struct Panel : BaseGameUILayer {
    // A negative page makes init fail, which gives the tests a factory that yields no screen.
    bool init(const BagArgs& args = {}) {
        page = args.page;
        setSize({400, 200});
        return page >= 0;
    }
    int page = 0;
};

class Screens : public PackTest {
protected:
    Node* host = game.show(create<engine::Layer>());
};

TEST_F(Screens, AScreenIsMadeFromItsRecordCentredAndOpenedOnce) {
    registerScreen<Panel>(screen::kBag);
    openScreenOn(host, screen::kBag, {.page = 3});

    Panel* bag = findScreen<Panel>(screen::kBag, host);
    ASSERT_TRUE(bag);
    EXPECT_EQ(bag->page, 3);
    EXPECT_EQ(bag->x(), 200);
    EXPECT_EQ(bag->z(), 1);
    // The second call asks for another page, yet gets the open panel back and adds no child.
    EXPECT_EQ(openScreenOn(host, screen::kBag, {.page = 1}), bag);
    EXPECT_EQ(host->children().size(), 1u);

    EXPECT_TRUE(closeScreen(screen::kBag, host));
    EXPECT_FALSE(closeScreen(screen::kBag, host));
}

TEST_F(Screens, AScreenThatShowsFreshDataTakesThePlaceOfTheOldOne) {
    registerScreen(screen::kAttributes, [](const AttributesArgs&) { return create<Panel>(); });
    // A weak handle shows that the old screen is really gone. Comparing addresses would not do,
    // since a new screen may be placed in the memory that the old one freed.
    const engine::Weak<Node> old = openScreenOn(host, screen::kAttributes);
    EXPECT_TRUE(openScreenOn(host, screen::kAttributes));
    EXPECT_FALSE(old);
    EXPECT_EQ(host->children().size(), 1u);
}

TEST_F(Screens, AScreenWithoutATagIsNotMistakenForAnUntaggedChild) {
    // This child has no tag either, so a lookup that compared missing tags would take it for the
    // open room.
    Node* part = host->addChild(create<Node>());
    registerScreen(screen::kTeamRoom, [](const TeamRoomArgs&) { return create<Panel>(); });
    EXPECT_NE(openScreenOn(host, screen::kTeamRoom), part);
    EXPECT_EQ(host->children().size(), 2u);
}

TEST_F(Screens, NothingOpensWithoutAFactoryOrAHostOrWhenTheFactoryFails) {
    constexpr ScreenId<> kUnregistered{{"unregistered", 177}};
    registerScreen<Panel>(screen::kBag);

    EXPECT_FALSE(openScreenOn(host, kUnregistered));
    // Names no host, and this fixture has set none up.
    EXPECT_FALSE(openScreen(screen::kBag));
    EXPECT_FALSE(openScreenOn(host, screen::kBag, {.page = -1}));
    EXPECT_TRUE(host->children().empty());
}

}  // namespace
}  // namespace oblin::test
