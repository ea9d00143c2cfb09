/*
 * Checks the commands for spirits: listing bag and slots, merging, moving, hunting, picking up and
 * buying. Most steps go through codeOf, which plays one exchange and returns the code announced,
 * and then look at the shared CFateInfos that the replies fill. State carries over from step to
 * step within a test, so a refused reply after a good one shows that stored data is kept.
 */
#include "net/commands/FateCommands.h"

#include "model/bag/BagEvents.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

// The pack data loaded by the fixture names these two Bear Spirit and Hawk Spirit, which the tests
// compare.
constexpr int kBear = 1300001;
constexpr int kHawk = 1300002;
constexpr int kNoCode = -1;

class Fates : public CommandTest, protected FateCommands {
protected:
    Fates() { usePackData(); }

    /// Plays one exchange and gives the code that came under `event`.
    int codeOf(Topic<NotifyData> topic, IntOrEnum auto event, const std::function<void()>& call, int command,
               std::string_view request, std::string_view reply) {
        // The capture has to exist before the exchange, or the event would be missed. No event and
        // an event without a state both give kNoCode.
        const auto& state = capture<NetworkState>(topic, event);
        exchange(call, command, request, reply);
        return state ? state->code : kNoCode;
    }
    int listBag(std::string_view reply) {
        return codeOf(kBagEvent, BagEvent::FateList, postGetFateBagList, 180, kNoBody, reply);
    }
    int listSlots(std::string_view reply) {
        const auto ask = [] { postGetFateRoleList(4); };
        return codeOf(kFateSlotsEvent, FateSlotsEvent::List, ask, 187, "{'roleid':4}", reply);
    }
    int hunt(std::string_view reply) {
        return codeOf(
            kFateHouseEvent, FateHouseEvent::Hunted, [] { postHuntFate(2); }, 184, "{'hid':2}", reply);
    }
    int pick(std::string_view reply) {
        return codeOf(
            kFateHouseEvent, FateHouseEvent::Picked, [] { postPickFate(-1); }, 185, "{'fid':-1}", reply);
    }

    /// Place -> the server's grid of the spirit there.
    std::map<int, int> house() const {
        std::map<int, int> grids;
        for (const auto& [place, fate] : store.house.fates) grids[place] = fate.grid;
        return grids;
    }

    // The instance the commands write to, so the checks see a reply's effect directly.
    CFateInfos& store = *CFateInfos::getInstance();
};

TEST_F(Fates, AnEmptyListLeavesTheBagAsItWas) {
    EXPECT_EQ(listBag("{'RES':0,'FM':30,'BL':[{'GID':1,'O':2,'F':{'ID':1300001,'GR':2,'CEXP':50,'L':1}},"
                      "{'GID':2,'O':1},{'GID':3,'O':0,'F':{'ID':1300002}}]}"),
              0);
    EXPECT_EQ(listBag("{'RES':0,'FM':31,'BL':[]}"), 0);
    EXPECT_EQ(listBag("{'RES':1,'FM':0}"), 5);
    EXPECT_EQ(listBag(kUnreadable), kNoCode);
    EXPECT_EQ(store.debris, 31);
    // This refers into the bag, so it must not be used after the merge below, which replaces the
    // grids and leaves only number 9.
    const CFateInfo& fate = store.bag.at(1).fate;
    EXPECT_EQ(std::tie(fate.name, fate.grid, fate.grade, fate.experience, fate.locked, fate.inSlot),
              std::tuple("Bear Spirit", 1, 2, 50, true, false));
    EXPECT_TRUE(store.bag.at(2).isOpen && !store.bag.at(2).holdsFate());
    // A grid sent with O 0 doesn't take the spirit that came with it.
    EXPECT_FALSE(store.bag.at(3).isOpen || store.bag.at(3).holdsFate());

    const auto lock = [] { postMergeFate(kToggleFateLock, 1); };
    const auto mergeAll = [] { postMergeFate(kMergeAllFates, 1); };
    EXPECT_EQ(codeOf(kBagEvent, BagEvent::FatesMerged, lock, 181, "{'type':2,'para':1}", "{'RES':2}"), 26);
    // Merging all sends no para, so the 1 passed in has no effect on the request.
    EXPECT_EQ(codeOf(kBagEvent, BagEvent::FatesMerged, mergeAll, 181, "{'type':0}", "{'RES':0,'BL':[{'GID':9}]}"), 0);
    EXPECT_EQ(store.bag.size(), 1U);
    EXPECT_TRUE(store.bag.at(9).isOpen) << "only a 0 locks a grid";
}

TEST_F(Fates, AMoveTakesTheSpiritFromASlotToAGrid) {
    listBag("{'RES':0,'BL':[{'GID':5,'O':1}]}");
    EXPECT_EQ(listSlots("{'RES':0,'RL':[{'GID':1,'O':1},{'GID':2,'O':2},{'GID':3,'O':1,'F':{'ID':1300002,'L':1}}]}"),
              0);
    EXPECT_EQ(listSlots("{'RES':1}"), 3);
    // There are 8 slots however few are listed, and GID 1 sits at index 0. The unlisted last one
    // has grid -1.
    ASSERT_EQ(store.slots.size(), 8U);
    // O is 2 here. In the bag that would count as open, but a slot stays closed.
    EXPECT_FALSE(store.slots[1].isOpen);
    EXPECT_TRUE(store.slots[2].fate.inSlot);
    EXPECT_EQ(store.slots[7].grid, -1);

    constexpr std::string_view kRequest = "{'from':0,'fromid':2,'to':-1,'toid':5}";
    // Clears the pending move right after sending, as a new drag would. The reply has to be
    // applied to the move that was sent, or it would find nothing to carry out.
    const auto moveAndDragOn = [this] {
        store.pendingMove = {kFateSlots, 2, kFateBag, 5};
        postMoveFate();
        store.pendingMove = {};
    };
    EXPECT_EQ(codeOf(kBagEvent, BagEvent::FateMoved, moveAndDragOn, 182, kRequest, "{'RES':5}"), 49);
    EXPECT_EQ(store.slots[2].fate.goodsId, kHawk);
    EXPECT_EQ(codeOf(kBagEvent, BagEvent::FateMoved, moveAndDragOn, 182, kRequest,
                     "{'RES':0,'SF':{'ID':1300002,'CEXP':7,'GR':3,'L':1}}"),
              0);
    const CFateInfo& fate = store.bag.at(5).fate;
    EXPECT_EQ(std::tie(fate.name, fate.experience, fate.grade, fate.locked), std::tuple("Hawk Spirit", 7, 3, true));
    // The slot loses its spirit and the lock that came with it, but stays open and still counts as
    // a slot.
    EXPECT_TRUE(store.slots[2].isOpen && store.slots[2].fate.inSlot);
    EXPECT_FALSE(store.slots[2].holdsFate() || store.slots[2].fate.locked);

    // Grid 40 isn't in the bag, and looking it up must not add it. The target is place 3, not the
    // bag, so the spirit in bag grid 5 stays too, although toid is also 5.
    store.pendingMove = {kFateBag, 40, 3, 5};
    exchange(postMoveFate, 182, "{'from':-1,'fromid':40,'to':3,'toid':5}", "{'RES':0,'SF':{'ID':1300001}}");
    EXPECT_EQ(store.bag.size(), 1U);
    EXPECT_EQ(fate.goodsId, kHawk);
}

TEST_F(Fates, HuntsAddToTheHouseAndAFullBagLeavesTheRestThere) {
    EXPECT_EQ(codeOf(kFateHouseEvent, FateHouseEvent::View, postGetHuntViewData, 183, kNoBody,
                     "{'RES':0,'CN':4,'HL':[{'HID':1,'CA':1,'RT':2}],'FL':[{'ID':1300001,'GID':11}]}"),
              0);
    EXPECT_EQ(store.debris, 4);
    EXPECT_EQ(store.house.fates.at(0).goodsId, kBear);
    EXPECT_EQ(hunt("{'RES':0}"), 46);
    EXPECT_EQ(hunt("{'RES':12}"), 41);
    EXPECT_EQ(store.house.hunters.at(1), (CFateHunter{1, true, 2}));

    EXPECT_EQ(hunt("{'RES':0,'HL':[{'HID':2,'CA':0}],'FL':[{'ID':1300002,'GID':12}]}"), 0);
    // The hunters are replaced by each list that arrives, while the spirits are added to those
    // already in the house.
    EXPECT_FALSE(store.house.hunters.contains(1));
    EXPECT_EQ(house(), (std::map<int, int>{{0, 11}, {1, 12}}));
    store.house.fates.erase(0);
    // One spirit is left, at place 1. Using the size as the next place would give 1 again, which
    // is taken, so the new one goes to 2, after the highest.
    hunt("{'RES':0,'HL':[{'HID':2}],'FL':[{'ID':1300002,'GID':13}]}");
    EXPECT_EQ(house(), (std::map<int, int>{{1, 12}, {2, 13}})) << "a gap must not cost the new spirit";

    // Result 3 gives 18 when no list comes with it and 19 when one does. In the second case the
    // list replaces the house, and places count from 0 again.
    EXPECT_EQ(pick("{'RES':3}"), 18);
    EXPECT_EQ(house().size(), 2U);
    EXPECT_EQ(pick("{'RES':3,'FL':[{'ID':1300002,'GID':13}]}"), 19);
    EXPECT_EQ(house(), (std::map<int, int>{{0, 13}}));
    EXPECT_EQ(pick("{'RES':0,'CN':6}"), 0);
    EXPECT_EQ(store.debris, 6);
}

TEST_F(Fates, BuyingASpiritOrAGrid) {
    watch(kFateBought);
    run({{[] { postBuyFate(kBear); },
          189,
          "{'tid':1300001}",
          {{"{'RES':0,'CN':8}", "159:0"}, {"{'RES':4,'CN':1}", "159:23"}, {"{'RES':9}", "159:3"}}}});
    // The refusal with CN 1 came later and didn't change the 8.
    EXPECT_EQ(store.debris, 8);
    const auto unlock = [] { postUnlockBagGrid(9); };
    EXPECT_EQ(codeOf(kBagEvent, BagEvent::FateGridUnlocked, unlock, 188, "{'gid':9}", "{'RES':3}"), 27);
}

}  // namespace
}  // namespace oblin::test
