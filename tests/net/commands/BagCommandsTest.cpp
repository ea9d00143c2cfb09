/*
 * Checks the bag and store commands at both ends: the request a call sends, and the events and
 * stored data its reply leads to. A run row or an exchange pairs a call with its command number,
 * the expected request and a reply; the events heard come out as text such as 170/10. A capture is
 * set up before the exchange, and its reference then follows the latest event. Other results are
 * read from singletons and the player, which later steps build on, so the order of replies
 * matters.
 */
#include "net/commands/BagCommands.h"

#include "core/GlobalManager.h"
#include "model/city/CityTopics.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "net/codec/Fields.h"
#include "net/commands/StoreCommands.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

class Bag : public CommandTest, protected BagCommands {
protected:
    Bag() { watch(kBagEvent, kAttributeScreenEvent, kGameNotice, kCityHudEvent); }
};

TEST_F(Bag, APageDescribesEachKindOfGoods) {
    usePackData();
    const auto& page = capture<BagPageInfo>(kBagEvent, BagEvent::Page);
    exchange([] { postOpenBag(0, 2); }, 120, "{'type':0,'page':2}",
             "{'res':0,'page':2,'baginfo':["
             "{'GID':17,'OPEN':true,'ITEMINFO':{'MID':1000002,'COUNT':9}},"
             "{'GID':17,'OPEN':true,'ITEMINFO':{'MID':1000001,'COUNT':1}},"
             "{'GID':18,'OPEN':true,'ITEMINFO':{'MID':1100001,'COUNT':1,'EID':77,'LEVEL':3,'RL':[{'TY':1,'GR':2}]}},"
             "{'GID':19,'OPEN':true,'ITEMINFO':{'MID':2200001,'COUNT':5}},"
             "{'GID':20,'OPEN':true,'ITEMINFO':{'MID':9000001,'COUNT':1}},"
             "{'GID':21,'OPEN':true,'ITEMINFO':{'MID':1300001,'COUNT':2}},"
             "{'GID':22,'OPEN':false,'ITEMINFO':{'COUNT':4}},"
             "{'GID':23,'OPEN':1,'ITEMINFO':{'MID':1000001.0,'COUNT':2.0}}]}");
    ASSERT_TRUE(page);
    const auto& items = page->items;
    EXPECT_EQ(Singleton<BagInfo>::getInstance()->currentPage, 2);
    // Grid 17 arrives twice, first with 9 pieces and then with 1 of other goods; the first entry
    // is kept.
    EXPECT_EQ(std::tie(items.at(17).isOpen, items.at(17).count, items.at(17).material.name),
              std::tuple(true, 9, "Wolf Fang"));
    const CEquipInfo& equip = items.at(18).equip;
    EXPECT_EQ(std::tie(equip.instanceId, equip.level), std::tuple(77, 3));
    EXPECT_FALSE(equip.name.empty());
    // A rock comes as type and grade, which together make its goods id: type 1 and grade 2 give
    // 1200012.
    EXPECT_TRUE(equip.rocks.contains(1200012));
    EXPECT_EQ(items.at(19).material.petId, 5000002);
    EXPECT_FALSE(items.at(20).material.awards.empty());
    // The item keeps the id of these goods, but its material stays blank with id 0, so the
    // material alone can't identify them.
    EXPECT_EQ(std::tie(items.at(21).goodsId, items.at(21).material.goodsId), std::tuple(1300001, 0));
    // With no MID the grid counts as empty: the id is -1 and the COUNT of 4 is dropped.
    EXPECT_EQ(std::tie(items.at(22).isOpen, items.at(22).goodsId, items.at(22).count), std::tuple(false, -1, 0));
    EXPECT_EQ(std::tie(items.at(23).isOpen, items.at(23).goodsId, items.at(23).count), std::tuple(false, 1000001, 2))
        << "an open flag must be a boolean, while the goods are read as numbers";

    // A reply without res ends like an unreadable one, in an event with no value, so the event
    // alone doesn't mean success.
    run({{[] { postArrangeBag(1); },
          129,
          "{'page':1}",
          {{"{'res':0,'baginfo':[]}", "170/10"}, {"{'page':1}", "170/10:none"}, {kUnreadable, "170/10:none"}}}});
}

TEST_F(Bag, RequestsThatAnswerWithAResult) {
    struct Case {
        void (*call)();
        int command;
        std::string_view request;
        BagEvent event;
    };
    // postLoadItem sends its second argument as roleid and its third as pos. postTakePill shares
    // command 126 with postGetPillInfo, and the type, 1 here and 0 there, tells the requests
    // apart.
    for (const Case& row : std::initializer_list<Case>{
             {[] { postLoadItem(1, 2, 3); }, 122, "{'id':1,'pos':3,'roleid':2}", BagEvent::Equipped},
             {[] { postUseItem(1); }, 123, "{'id':1}", BagEvent::Used},
             {[] { postOpenItem(1); }, 124, "{'id':1}", BagEvent::Opened},
             {[] { postComposeItem(1); }, 125, "{'id':1}", BagEvent::Composed},
             {[] { postTakePill(1); }, 126, "{'id':1,'type':1}", BagEvent::PillTaken},
             {[] { postShowItem(1); }, 127, "{'id':1}", BagEvent::Shown}}) {
        SCOPED_TRACE(row.command);
        const auto& result = capture<int>(kBagEvent, row.event);
        exchange(row.call, row.command, row.request, "{'res':4}");
        EXPECT_EQ(result, 4);
        // The unreadable reply comes second, so -1 has to replace the 4; a leftover value would
        // fail here.
        exchange(row.call, row.command, row.request, kUnreadable);
        EXPECT_EQ(result, -1);
    }
}

TEST_F(Bag, RequestsThatAnswerWithARecord) {
    const auto& takenOff = capture<Bag_MoveItemInfo>(kAttributeScreenEvent, AttributeScreenEvent::TakenOff);
    const auto& pill = capture<Bag_TakePillInfo>(kBagEvent, BagEvent::PillInfo);
    const auto& drop = capture<Bag_DropItemInfo>(kBagEvent, BagEvent::Dropped);
    const auto& unlock = capture<Bag_OpenLattice>(kBagEvent, BagEvent::Unlocked);
    const auto& sale = capture<Bag_SellItem>(kBagEvent, BagEvent::Sold);
    const auto& full = capture<int>(kGameNotice, GameNotice::BagFull);
    // One reply serves all these commands, and each takes its own keys. Case matters: res is 0 and
    // RES is 1, so a drop ends with 0 but a sale with 1.
    constexpr std::string_view kReply =
        "{'res':0,'RES':1,'latid':5,'comm':'panel2bag','VALUE':6,'TIMES':7,'type':2,'opennum':3,'cost':40,"
        "'SHOWTIME':1,'LEFTTIME':8,'isFull':1}";
    // comm decides where a move is announced: panel2bag goes to the attribute screen, while
    // bag2bag and an unreadable reply go to the bag. In the next four rows the unreadable reply
    // comes first, because a capture keeps the last event and the records are compared after the
    // run.
    run({{[] { postMoveItem(1, 2, 3, 4); },
          121,
          "{'fromtype':1,'totype':3,'fromid':2,'toid':4}",
          {{kReply, "177/1"}, {"{'comm':'bag2bag'}", "170/1"}, {kUnreadable, "170/1:none"}}},
         {[] { postGetPillInfo(1); }, 126, "{'id':1,'type':0}", {{kUnreadable, "170/6:none"}, {kReply, "170/6"}}},
         {[] { postDropItem(1, 2); }, 128, "{'id':1,'type':2}", {{kUnreadable, "170/9:none"}, {kReply, "170/9"}}},
         {[] { postOpenLattice(9); }, 130, "{'id':9,'type':2}", {{kUnreadable, "170/11:none"}, {kReply, "170/11"}}},
         {[] { sellItem(9); }, 135, "{'fromid':9}", {{kUnreadable, "170/12:none"}, {kReply, "170/12"}}},
         {setPushIsBagFull, 131, kPush, {{kReply, "169/1"}}}});
    EXPECT_EQ(takenOff, (Bag_MoveItemInfo{5, "panel2bag", 0}));
    EXPECT_EQ(pill, (Bag_TakePillInfo{-1, 6, 7}));
    EXPECT_EQ(drop, (Bag_DropItemInfo{0, 2}));
    EXPECT_EQ(unlock, (Bag_OpenLattice{0, 3, 2, 40}));
    EXPECT_EQ(sale, (Bag_SellItem{1, true, 8}));
    EXPECT_EQ(full, 1);

    // 1.0 is accepted as 1, and absent keys become kMissingInt, not 0, which could pass for a real
    // cost.
    exchange([] { postOpenLattice(9); }, 130, "{'id':9,'type':2}", "{'res':1.0}");
    EXPECT_EQ(unlock, (Bag_OpenLattice{1, kMissingInt, kMissingInt, kMissingInt}));
    EXPECT_EQ(BagPlace::ofGrid(kMissingInt).index, -1);
}

TEST_F(Bag, AGiftGoesToTheBagOnlyWhileThatIsOpen) {
    const auto& gift = capture<Bag_Gift_Info>(kBagEvent, BagEvent::GiftOpened);
    constexpr std::string_view kReply = "{'RES':0,'W':[{'id':1000001,'count':3,'gid':4}]}";
    const auto open = [] { postOpenGiftBag(6); };
    // Until the dialog flag is set below, the gift is announced on topic 183, which the capture on
    // kBagEvent doesn't follow. An unreadable reply raises no event.
    run({{open, 137, "{'id':6,'n':1}", {{kReply, "183/3"}, {kUnreadable, ""}}}});
    globals().setPlayerBagDialogOpended(true);
    ASSERT_EQ(exchange(open, 137, "{'id':6,'n':1}", kReply), "170/13");
    const Bag_BuyGoods& goods = gift->goods.at(0);
    EXPECT_EQ(std::tie(gift->result, goods.goodsId, goods.count, goods.grid), std::tuple(0, 1000001, 3, 4));
}

class Store : public CommandTest, protected StoreCommands {
protected:
    Store() {
        watch(kStoreListAnswered, kBuyBackListAnswered, kItemBought, kItemBoughtBack, kItemExchanged);
        // Requests 132 and 134 take their tid and nid from here, hence the 100 and 7 expected
        // below.
        player().currentMapId = 100;
        player().currentNpc.id = 7;
    }

    static auto numbersOf(const CGoodsInfo& goods) {
        return std::array{goods.goodsId, goods.spare, goods.price,   goods.sellPrice,
                          goods.quality, goods.count, goods.entryId, goods.moneyType};
    }
};

TEST_F(Store, ALotIsPricedWholeAndABuyBackByThePiece) {
    usePackData();
    constexpr std::string_view kLists =
        "{'RES':0,'SG':[{'ITEMINFO':{'MID':1000002,'PRICE':30,'SELL_PRICE':8},'COUNT':5,'GID':1,'MID':2},"
        "{'ITEMINFO':{'MID':1000001,'PRICE':2000000000},'COUNT':3.0}],"
        "'BBG':[{'ITEMINFO':{'MID':1000002,'PRICE':30,'SELL_PRICE':8},'COUNT':5,'GID':3,'MID':2},"
        "{'COUNT':5.0,'GID':4.0}]}";
    // Both commands get the same reply: one reads SG, the other BBG. The failed replies come last,
    // so the checks below also show that they don't clear a filled list.
    run({{postIntoStoreProtocol, 132, "{'tid':100,'nid':7}", {{kLists, "191:0"}, {"{'RES':1}", "191:5"}}},
         {postGetBuyBackProtocol, 133, kNoBody, {{kLists, "192:0"}, {kUnreadable, "192:none"}}}});
    const auto& goods = CGoodsInfos::getInstance()->goods;
    // Five pieces at 30 make 150 for the lot, while the selling price stays 8 for one piece.
    EXPECT_EQ(numbersOf(goods.at(0)), (std::array{1000002, -1, 150, 8, 2, 5, 1, 2}));
    // 3 times 2000000000 is beyond INT_MAX, so the price stops there.
    EXPECT_EQ(goods.at(1).price, INT_MAX) << "a huge price must not wrap around to a small one";
    EXPECT_EQ(std::tie(goods.at(1).count, goods.at(1).entryId), std::tuple(3, -1));
    const auto& boughtBack = CBuyBackGoods::getInstance()->goods;
    // A buy-back costs the selling price, 8, and isn't multiplied by the 5 pieces.
    EXPECT_EQ(numbersOf(boughtBack.at(0)), (std::array{1000002, -1, 8, 8, 2, 5, 3, 1}));
    // Without ITEMINFO the COUNT and GID beside it are ignored too, but the entry keeps its place
    // in the list.
    EXPECT_EQ(numbersOf(boughtBack.at(1)), (std::array{-1, -1, 0, 0, 0, 0, -1, 1}));
}

TEST_F(Store, ATradeLeavesWhatArrivedWithThePlayer) {
    run({{[] { postBuyItemProtocol(3); },
          134,
          "{'tid':100,'nid':7,'fromid':3,'toid':0}",
          {{"{'RES':0,'GRID':{'ITEMINFO':{'MID':1,'EID':2,'PRICE':3,'SELL_PRICE':4,'QUALITY':5},'COUNT':6,'GID':7}}",
            "193:0"},
           {"{'RES':1}", "193:23"},
           {"{'RES':2}", "193:18"},
           {"{'RES':3}", "193:24"}}}});
    EXPECT_EQ(numbersOf(player().tradedGoods), (std::array{1, 2, 3, 4, 5, 6, 7, 1}));

    // Results are translated per command: 1 gives 18 here but 23 for a purchase, and 2 the other
    // way round.
    run({{[] { postBuyBackProtocol(3); },
          136,
          "{'fromid':3,'toid':0}",
          {{"{'RES':0,'LATID':17,'EID':12}", "194:0"}, {"{'RES':1}", "194:18"}, {"{'RES':2}", "194:23"}}}});
    // LATID and EID replace just the entry id and spare; the other numbers are left from the
    // purchase above, so these steps can't be reordered.
    EXPECT_EQ(numbersOf(player().tradedGoods), (std::array{1, 12, 3, 4, 5, 6, 17, 1}));

    run({{[] { postExchangeItemProtocol(9, 2); },
          3401,
          "{'id':9,'t':2}",
          {{"{'res':0,'gid':27,'n':26}", "195:0"}, {"{'res':3401}", "195:29"}, {"{'res':3402}", "195:27"}}}});
    EXPECT_EQ(numbersOf(player().tradedGoods), (std::array{1, 12, 3, 4, 5, 26, 27, 1}));
}

}  // namespace
}  // namespace oblin::test
