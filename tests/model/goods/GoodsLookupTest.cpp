/*
 * Checks that a goods id leads to the name, picture, quality and description of its kind, and that
 * records filled from an id gain the columns that belong to them. Most expectations rest on the
 * pack data chosen by the fixture; where a price or the choice between rows matters, replaceTable
 * swaps in a few rows that can be worked out by hand. Failed lookups matter as much as successful
 * ones, since callers rely on what is left in the result.
 */
#include <gtest/gtest.h>

#include "core/ResourceManager.h"
#include "model/goods/BagView.h"
#include "model/goods/GoodsId.h"
#include "model/goods/GoodsNames.h"
#include "model/goods/SQLquery.h"
#include "model/sweep/HangUp.h"
#include "support/net/Pack.h"

namespace oblin::test {
namespace {

class GoodsLookup : public testing::Test {
protected:
    GoodsLookup() { usePackData(); }
};

TEST_F(GoodsLookup, EveryKindIsFoundInItsOwnTable) {
    // The ids take one or more examples from each range, from single digits up to 9000001, so that
    // a range sent to the wrong table shows up as an empty name.
    for (const int id : {1, 9, 1000001, 1100001, 1200011, 1300001, 1400001, 2200001, 4000001, 5000001, 9000001}) {
        EXPECT_NE(BagView::nameOf(id), "") << id;
        EXPECT_NE(BagView::pictureOf(id), "") << id;
        EXPECT_GT(BagView::qualityOf(id), 0) << id;
        // Single-digit ids get an empty icon name here even though pictureOf has a picture for
        // them.
        EXPECT_EQ(common_utils::getBagItemIconRes(id), id < 10 ? "" : BagView::pictureOf(id)) << id;
    }
}

TEST_F(GoodsLookup, AnIdWithoutARowFailsAndLeavesTheResultAlone) {
    for (const int id : {7, 1099999, 1500000, 12000000, 20000000}) {
        std::string value = "kept";
        int quality = -1;
        // Each call must return false for the next to run, so a pass means that all three were
        // tried and none of them wrote to value.
        EXPECT_FALSE(BagView::getNameByID(value, id) || BagView::getResByID(value, id) ||
                     BagView::getDescByID(value, id));
        EXPECT_EQ(value, "kept") << id;
        // Id 7 has no name, picture or description, yet its quality is found and is 5.
        EXPECT_EQ(BagView::getQualityByID(quality, id), id == 7);
        EXPECT_EQ(quality, id == 7 ? 5 : -1);
    }
    // An id can fail in two ways: 12000000 lies in the range of a kind but has no row, while
    // 1500000 belongs to no kind at all.
    EXPECT_EQ(goodsKindOf(12000000), GoodsKind::Exchange);
    EXPECT_EQ(goodsKindOf(1500000), GoodsKind::None);
}

TEST_F(GoodsLookup, EquipmentIsPricedByTheLevelItHeldBeforeTheLookup) {
    constexpr int kIronSword = 1100001;
    // The sword must pay only from rows of its own position and quality. The two rows costing 1000
    // differ in one of these, so a wrong match would stand out in the price.
    replaceTable("tbl_equip_reinforce_conf", "LEVEL, POSITION, QUALITY, COST",
                 "(1, 1, 2, 10), (2, 1, 2, 20), (3, 1, 2, 40), (1, 2, 2, 1000), (1, 1, 3, 1000)");
    CEquipInfo sword;
    BagView::getEquipInfoByMID(sword, kIronSword, 3);
    const int basePrice = sword.price;
    EXPECT_EQ(basePrice, 200);
    // Level 3 means two steps of growth above level 1.
    EXPECT_EQ(sword.normalAttack.current, 20 + 2 * 4);
    EXPECT_EQ(sword.stuntAttack.current, 16 + 2 * 3);

    // The sword now holds level 3 from the first call, so the costs of levels 1 and 2 are added,
    // 10 + 20. The 40 of level 3 itself is not.
    BagView::getEquipInfoByMID(sword, kIronSword, 3);
    EXPECT_EQ(sword.price, basePrice + 10 + 20);
}

TEST_F(GoodsLookup, GiftsCardsAndRocksBringTheirOwnColumns) {
    CMaterialInfo gift{.goodsId = 9000001};
    BagView::getMaterialInfo(gift);
    // What a gift contains is filed under key 0 of its awards.
    EXPECT_EQ(gift.awards[0].goods, (GoodsCounts{{1, 1000}, {1000003, 3}}));

    CMaterialInfo card{.goodsId = 2200001};
    BagView::getMaterialInfo(card);
    EXPECT_EQ(std::tie(card.petId, card.petCount, card.sellPrice), std::tuple(5000002, 5, 200));

    CRockInfo rock;
    // Type 2 and grade 1 lead to id 1200021. After a failed lookup -1 is the sign to check: in
    // goodsId for an unknown id, in type for an unknown type and grade.
    BagView::getRockInfo(2, 1, rock);
    EXPECT_EQ(std::tie(rock.goodsId, rock.type, rock.grade, rock.count), std::tuple(1200021, 2, 1, 1));
    BagView::getRockInfo(rock, 1299999);
    EXPECT_EQ(rock.goodsId, -1);
    BagView::getRockInfo(2, 99, rock);
    EXPECT_EQ(rock.type, -1);
}

TEST_F(GoodsLookup, AnAwardLineGivesCurrenciesAsAmountsAndGoodsAsPieces) {
    EXPECT_EQ(AwardItem::getNameAndCount(1, 300), BagView::nameOf(1) + ": 300");
    EXPECT_EQ(AwardItem::getNameAndCount(1000003, 3), BagView::nameOf(1000003) + "*3");
}

TEST_F(GoodsLookup, UnknownCampsAndOccupationsHaveFallbacks) {
    using namespace common_utils;
    EXPECT_EQ(getCampNameByID(3), text("CAMPSELECT_NAME_3"));
    // Camp 0 is unknown while occupation 0 is a real one, so the two fallbacks begin at different
    // ids.
    EXPECT_EQ(getCampNameByID(0), text("CAMPSELECT_NAME_NONE"));
    EXPECT_EQ(getOccuNameByID(0), text("ROLE_INFO_OCCU_0"));
    EXPECT_EQ(getOccuNameByID(3), text("ROLE_INFO_OCCU_NONE"));
    EXPECT_EQ(getPersonRes(2), "901603");
    EXPECT_EQ(getPersonRes(7), "901603");
}

TEST_F(GoodsLookup, AColumnReaderTakesTheLastRowAndOnlyItsOwnType) {
    using enum SQLquery::ActivityColumn;
    // Both rows share one FUN_ID and the second is the one read. Asking for a text column as a
    // number gives 0 and not 901.
    replaceTable("tbl_activity_open_conf", "FUN_ID, RES_ID, POSITION", "(5, '900', 1), (5, '901', 2)");
    EXPECT_EQ(SQLquery::getActivityIntById(5, Position), 2);
    EXPECT_EQ(SQLquery::getActivityStrById(5, ResId), "901");
    EXPECT_EQ(SQLquery::getActivityIntById(5, ResId), 0);
    EXPECT_EQ(SQLquery::getActivityStrById(6, ResId), "");
}

TEST_F(GoodsLookup, OfTwoBattlefieldsWithOneIdTheMapKeepsTheFirst) {
    // The two rows differ in every column but the id, so each value below shows which row it came
    // from.
    replaceTable(
        "tbl_FactionFighting_Base_conf",
        "ID, CountDown_time, TITLE_RES, begin_time, bid_start_hour, bid_start_minus, bid_end_hour, bid_end_minus, "
        "NORMAL_RES, SELECT_RES, RES_POS_X, RES_POS_Y, NAME_RES, NAME_POS_X, NAME_POS_Y",
        "(1, 60, 't', 1, 2, 3, 4, 5, 'n', 's', 6, 7, 'm', 8, 9), (1, 90, 'u', 0, 0, 0, 0, 0, '', '', 0, 0, '', 0, 0)");
    std::map<int, DongTianIconInfo> icons;
    SQLquery::getFactionFightingAllResInfo(icons);
    EXPECT_EQ(icons[1].bidStartMinute, 3);
    EXPECT_EQ(icons[1].namePosition, Vec2(8, 9));
    // The readers of a single column answer from the second row, unlike the map above, so the two
    // ways of asking disagree when an id is repeated.
    EXPECT_EQ(SQLquery::getFactionFightingBaseInt(1, SQLquery::BattlefieldColumn::CountDownTime), 90);
    EXPECT_EQ(SQLquery::getFactionFightingBaseStr(1, SQLquery::BattlefieldColumn::TitleRes), "u");
}

}  // namespace
}  // namespace oblin::test
