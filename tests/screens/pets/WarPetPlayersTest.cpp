// The pet that follows a hero, as another real client in the same city sees it.
#include "model/player/CPersonalInfo.h"
#include "screens/common/Screens.h"
#include "screens/pets/CWarPetUILayer.h"
#include "support/Game.h"
#include "support/Peer.h"
#include "ui/widgets/Button.h"

namespace oblin::test {
namespace {

constexpr int kWhelp = 5000001;

class WarPetPlayers : public GameTest {
protected:
    // Takes the last visible button with this tag. A failed ASSERT leaves only this helper, so the
    // test itself runs on.
    void press(int tag) {
        auto* pressed = static_cast<Button*>(game.findLast(
            [&](engine::Node& node) { return node.tag() == tag && dynamic_cast<Button*>(&node) && node.isVisible(); }));
        ASSERT_TRUE(pressed) << tag;
        game.tap(&pressed->item());
        game.settle();
    }
    // The other client's city catches up within a few seconds.
    static bool seesPet(Peer& other, int owner, bool walking) {
        // Asks up to 20 times with half a second between, so about ten seconds pass before it
        // gives up. It returns at the first match; waiting for "not walking" can therefore succeed
        // on the first look.
        for (int look = 0; look < 20; ++look) {
            if ((other.ask("pet " + std::to_string(owner)) == "1") == walking) return true;
            other.ask("wait 0.5");
        }
        return false;
    }
};

TEST_F(WarPetPlayers, AnotherPlayerSeesTheNewFollowerAndSeesItGo) {
    Peer bea(game, "Bea");
    game.startInCity([](Sandbox::Hero& hero) {
        hero.functions.insert(119);
        hero.pets = {{.uid = 1, .id = kWhelp}};
        hero.petUids = 1;
    });
    ASSERT_TRUE(bea.enterCity());
    const int ann = player().uid;
    // Checked before the press, so that the later sighting must come from it.
    EXPECT_TRUE(seesPet(bea, ann, false));

    ASSERT_TRUE(openScreen(screen::kWarPets));
    game.settle();
    press(CWarPetUILayer::kFollow);
    EXPECT_EQ(player().warPet, kWhelp);
    EXPECT_TRUE(seesPet(bea, ann, true)) << "the server told her city";

    // The same uid is asked about again, now waiting for the pet to vanish.
    press(CWarPetUILayer::kStopFollowing);
    EXPECT_TRUE(seesPet(bea, ann, false));
}

}  // namespace
}  // namespace oblin::test
