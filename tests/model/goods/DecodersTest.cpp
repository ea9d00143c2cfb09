/*
 * Feeds hand-written table columns to the goods decoders and compares the maps, lines and lists
 * they fill. Columns are written with single quotes for legibility, and inQuotes turns them into
 * the double-quoted form just before the call. Tests that depend on a hero or on a table row set
 * up the player or replace the table first. Several calls often share one output container, so the
 * expected value also tells whether a decoder adds to what it was given or replaces it.
 */
#include "model/goods/Decoders.h"

#include <gtest/gtest.h>

#include "base/Text.h"
#include "core/ResourceManager.h"
#include "model/goods/CommonInfo.h"
#include "model/player/CPersonalInfo.h"
#include "support/net/Pack.h"

namespace oblin::test {
namespace {

using Lines = std::vector<std::string>;
using Numbers = std::map<int, int>;

std::string inQuotes(std::string_view column) {
    return replaceAll(column, "'", "\"");
}

class Decoders : public testing::Test {
protected:
    // GoogleTest builds a new fixture object for each test, so the pack data is selected again
    // before each one starts.
    Decoders() { usePackData(); }
};

TEST_F(Decoders, AttributesAreFoundByTheirWholeKeyAndNeedADelimiter) {
    // A key must match in full: 'HIT_V' fills index 16 and is not taken for 'HIT', which is 24.
    // When 'HIT' comes twice, the first value, 3, wins over the later 9. The letter x reads as 0
    // but still makes an entry, while a last value with neither comma nor brace behind it is
    // dropped.
    const std::pair<std::string_view, Numbers> cases[]{
        {"{'HIT_V':5,'NORMAL_A':120}", {{0, 120}, {16, 5}}},
        {"{'HIT':3,'LIFE_UP':-2,'BASESTUNT':x,'HIT':9}", {{24, 3}, {40, -2}, {44, 0}}},
        {"{'UP_LIFE':7}", {}},
        {"'NORMAL_A':120", {}},
    };
    for (const auto& [column, expected] : cases) {
        Numbers values;
        Helper::decodeAttBase(inQuotes(column), values);
        EXPECT_EQ(values, expected) << column;
    }

    // The entry present before the call keeps its 1. Of the three keys only 'UP_NORMAL_A_UP' adds
    // an entry, at 34.
    Numbers growth{{6, 1}};
    Helper::decodeAttUp(inQuotes("{'UP_LIFE':7,'UP_NORMAL_A_UP':2,'SPEED':4}"), growth);
    EXPECT_EQ(growth, (Numbers{{6, 1}, {34, 2}}));
}

TEST_F(Decoders, DescriptionsPairBaseAndGrowthByPosition) {
    const std::string attack = text("REINFORCEUI_N_A");
    Lines lines;
    // Lines do not follow the order of the column: 'NORMAL_A' is written second but listed first.
    // The _F key is shown as a percentage.
    Helper::decodeAttDesc(inQuotes("{'NORMAL_A_F':5,'NORMAL_A':8}"), lines);
    // The two paired calls add one line between them: 10 + 3 * (4 - 1) = 19. The growth of
    // 'UP_LIFE' is applied to 'NORMAL_A' because the match goes by position and not by name.
    Helper::decodeAttBaseAndUpDesc(inQuotes("{'NORMAL_A':10}"), inQuotes("{'UP_LIFE':3}"), 4, lines);
    Helper::decodeAttBaseAndUpDesc(inQuotes("{'NORMAL_A':10,'LIFE':1}"), inQuotes("{'UP_LIFE':3}"), 4, lines);
    EXPECT_EQ(lines, (Lines{attack + "8", attack + "5%", attack + "19"}));

    lines.clear();
    // At level 2 one step of growth gives 2147483000 + 1000, which is past the largest int, and a
    // level of INT_MIN takes the sum far below the smallest.
    Helper::decodeAttBaseAndUpDesc(inQuotes("{'NORMAL_A':2147483000}"), inQuotes("{'UP_NORMAL_A':1000}"), 2, lines);
    Helper::decodeAttBaseAndUpDesc(inQuotes("{'NORMAL_A':10}"), inQuotes("{'UP_NORMAL_A':3}"), INT_MIN, lines);
    EXPECT_EQ(lines, (Lines{attack + "2147483647", attack + "-2147483648"})) << "held at the limits";

    // Indexes 0 to 44 have a description that goes before the number; -1 and 45 lie just outside
    // and leave the line starting with its "1".
    for (int index = -1; index <= 45; ++index) {
        std::string line = "1";
        Helper::getDescByIndex(index, 1, line);
        EXPECT_EQ(line.starts_with("1"), index < 0 || index > 44) << index << " reads " << line;
    }
}

TEST_F(Decoders, AwardCellsDependOnTheMainHero) {
    // Each cell tries one rule: 'occ' must equal the hero's occupation, goods 7 with a 'RATE'
    // ignores its 'level_base', the second cell for goods 1 loses to the first, goods 9 lacks its
    // closing brace, and the second block of type 1 is left out.
    const std::string column = inQuotes(
        "[{'type':1,'detail':[{'ID':1,'NUM':100,'level_base':2},{'ID':5,'NUM':1,'occ':0},{'ID':6,'NUM':2,'occ':1},"
        "{'ID':7,'NUM':3,'RATE':30,'level_base':9},{'ID':1,'NUM':4}]},"
        "{'type':2,'detail':[{'ID':8,'NUM':5},{'ID':9,'NUM':6]]"
        ",{'type':1,'detail':[{'ID':2,'NUM':2}]}]");
    // Key 9 is a leftover that must be gone from the full comparison below.
    AwardMap awards{{9, {}}};
    Helper::decodeAward(column, awards);
    EXPECT_EQ(awards[1].goods, (GoodsCounts{{1, 100}, {7, 3}})) << "without a hero";

    // At level 30 goods 1 counts 100 + 2 * 30 = 160; without a hero it stayed at 100.
    player().heroes = {{.level = 30, .occupation = 1}};
    Helper::decodeAward(column, awards);
    EXPECT_EQ(awards, (AwardMap{{1, {-1, {{1, 160}, {6, 2}, {7, 3}}}}, {2, {-1, {{8, 5}}}}}));

    // A count that the level would take past the largest number stops there.
    Helper::decodeAward(inQuotes("[{'type':1,'detail':[{'ID':1,'NUM':2147483600,'level_base':2},{'ID':2,'NUM':-5,'"
                                 "level_base':-99999999}]}]"),
                        awards);
    // With the level 30 hero still in place, 2147483600 + 60 passes INT_MAX by 13, and -5 -
    // 99999999 * 30 falls below INT_MIN.
    EXPECT_EQ(awards[1].goods, (GoodsCounts{{1, INT_MAX}, {2, INT_MIN}}));
}

TEST_F(Decoders, APlainCellBorrowsItsCountButNotItsLevelBase) {
    GoodsCounts counts;
    // Goods 1 has no 'NUM', so it gets the 20 of the next cell. Goods 2 comes twice and keeps its
    // first count.
    Helper::decodeCommon(inQuotes("{'ID':1},{'ID':2,'NUM':20},{'ID':2,'NUM':30}"), counts);
    EXPECT_EQ(counts, (GoodsCounts{{1, 20}, {2, 20}}));

    std::map<int, awardByLv> byLevel;
    CommonInfo::decodeAwardByLv(
        inQuotes("{'ID':1,'NUM':10,'level_base':2},{'ID':2,'NUM':20},{'ID':3,'NUM':30,'level_base':4}"), byLevel);
    // Goods 2 has no 'level_base' and does not borrow the 4 behind it. Goods 3 is left out too,
    // although its own cell is complete.
    EXPECT_EQ(byLevel, (std::map<int, awardByLv>{{1, {10, 2}}}));
}

TEST_F(Decoders, MaterialsAreCompletedFromTheirTable) {
    replaceTable("tbl_bag_material_conf", "ID, RID, NAME, QUALITY, LEVEL, SELL_PRICE, DESCRIPTION",
                 "(7, 70, 'Ore', 2, 3, 40, '')");
    using Cell = std::tuple<int, int, int, std::string>;
    // Goods 8 has no row in the table, so it keeps its count but has no name. In the second column
    // the unclosed last cell still gives its goods, with a count of 0. An 'INSTID' without a
    // 'TOWNID' leaves the whole list empty.
    const std::pair<std::string_view, std::vector<Cell>> cases[]{
        {"{'ID':7,'NUM':2,'INSTID':103,'TOWNID':100},{'ID':8,'NUM':5}", {{7, 2, 103, "Ore"}, {8, 5, 0, ""}}},
        {"{'ID':8,'NUM':5},{'ID':7,'NUM':2", {{8, 5, 0, ""}, {7, 0, 0, "Ore"}}},
        {"{'ID':7,'NUM':2,'INSTID':103}", {}},
    };
    for (const auto& [column, expected] : cases) {
        std::vector<CMaterialInfo> materials;
        Helper::decodeMaterial(inQuotes(column), materials);
        std::vector<Cell> cells;
        for (const auto& one : materials) cells.emplace_back(one.goodsId, one.count, one.instanceId, one.name);
        EXPECT_EQ(cells, expected) << column;
    }
}

TEST_F(Decoders, StrengtheningSwapsMagicAndStuntAndStopsAtAMissingKey) {
    const auto decode = [](std::string_view column) {
        // The -1 marks an output that was not written.
        std::array values{-1, -1, -1, -1, -1};
        Helper::decodeStrengthenInfo(inQuotes(column), values[0], values[1], values[2], values[3], values[4]);
        return values;
    };
    // The third output receives 'BASESTUNT' and the fourth 'BASEMAGIC', the reverse of their order
    // in the column.
    EXPECT_EQ(decode("{'LIFE':1,'BASEFORCE':2,'BASEMAGIC':3,'BASESTUNT':4,'PET_PERCENT':5}"),
              (std::array{1, 2, 4, 3, 5}));
    // Without 'BASEMAGIC' the reading ends there, so the 'BASESTUNT' that is present is not
    // delivered either.
    EXPECT_EQ(decode("{'LIFE':1,'BASEFORCE':2,'BASESTUNT':4}"), (std::array{1, 2, -1, -1, -1}));
}

TEST_F(Decoders, EventListsNeedTheirFinalCommaAndAwardLinesSkipHonour) {
    std::vector<int> numbers;
    // The 3 has no comma behind it and is lost; the second call appends to the same list.
    CommonInfo::decodeActivityAward("1,2,3", numbers);
    CommonInfo::decodeActivityAward("4,", numbers);
    EXPECT_EQ(numbers, (std::vector{1, 2, 4}));

    EXPECT_EQ(CommonInfo::componentAwardtoStr({0, {{0, 1}, {1, 300}, {8, 20}, {9, 5}, {1000001, 2}}}),
              text("GOODS_ID_TO_NAME_1") + " 300  " + text("GOODS_ID_TO_NAME_8") + " 20  ");
}

}  // namespace
}  // namespace oblin::test
