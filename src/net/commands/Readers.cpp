/*
 * Turns the arrays and number groups that several replies share into goods, rocks, equipment and
 * fighter attributes. Equipment is built in layers: getEquipmentInfo reads pieces through
 * readEquip, which completes them from BagView and adds the rocks that readRocks finds. The
 * attribute readers write into an object the caller owns, and the caller's Reading decides what a
 * missing or mistyped number does to the value already there.
 */
#include "net/commands/Readers.h"

#include "model/entity/DynamicEntityInfo.h"
#include "model/goods/BagView.h"
#include "model/player/CRoleInfo.h"

namespace oblin {

std::vector<GoodsCount> readGoodsList(const Fields& fields, std::string_view path, std::string_view idKey,
                                      std::string_view countKey, GoodsCount defaults) {
    // The defaults apply to single members: with defaults {0, 1}, an element that has only an id
    // of 500 becomes {500, 1}.
    return readList(fields, path, [&](const Fields& element) {
        return GoodsCount{element.strictInt(idKey, defaults.goodsId), element.strictInt(countKey, defaults.count)};
    });
}

std::vector<int> readInts(const Fields& fields, std::string_view path, std::string_view key) {
    std::vector<int> numbers;
    for (const Fields& element : fields.getArrayField(path)) {
        // Elements without an integer under the key are skipped, so the result can be shorter than
        // the array and its indexes need not match the array's.
        if (int number = 0; element.take(key, number)) numbers.push_back(number);
    }
    return numbers;
}

std::vector<CRockGridInfo> readRocks(const Fields& owner) {
    std::vector<CRockGridInfo> rocks;
    int place = 0;
    for (const Fields& element : owner.getArrayField("RL")) {
        // The place advances before the filter below, so a dropped rock leaves a gap: if the
        // second of three is unknown, the indexes are 0 and 2.
        CRockGridInfo grid{.index = place++};
        BagView::getRockInfo(element.getIntField("TY"), element.getIntField("GR"), grid.rock);
        // Set after the lookup, so the count is the reply's whatever the lookup writes into the
        // rock.
        grid.rock.count = element.getIntField("N");
        if (grid.rock.type != -1) rocks.push_back(std::move(grid));
    }
    return rocks;
}

std::map<int, CRockGridInfo> getRockList(const Fields& equip) {
    std::map<int, CRockGridInfo> rocks;
    // If two grids hold the same goods id, only the first is kept, and the count of the second is
    // not added to it.
    for (const CRockGridInfo& grid : readRocks(equip)) rocks.try_emplace(grid.rock.goodsId, grid);
    return rocks;
}

CEquipInfo readEquip(const Fields& fields) {
    CEquipInfo equip;
    equip.goodsId = fields.getIntField("MID");
    equip.instanceId = fields.getIntField("EID");
    equip.level = fields.getIntField("LEVEL");
    // The lookup needs the goods id and level, so both are read first. No key of the reply sets
    // the slot position here; it is whatever the lookup leaves in the piece.
    BagView::getEquipInfoByMID(equip, equip.goodsId, equip.level);
    equip.rocks = getRockList(fields);
    return equip;
}

std::map<int, CEquipInfo> getEquipmentInfo(const Fields& owner) {
    // Pieces are keyed by the position that readEquip ends up with, so of two pieces with the same
    // position only the first stays.
    return readMap(owner, "EQUIPLIST", &CEquipInfo::position, readEquip);
}

void readHeroAttributes(const Fields& fields, Reading reading, CRoleInfo& hero) {
    // The values are bound by reference, so the integers and the doubles need separate calls. With
    // Strict or Converting, a partial reply leaves the attributes it lacks as they were; with
    // Overwriting, they become the missing markers.
    readNumbers<int>(fields, reading,
                     {{"EXPER", hero.experience},
                      {"NEXT_EXPER", hero.nextLevelExperience},
                      {"FORCE", hero.force},
                      {"STUNT", hero.stunt},
                      {"MAGIC", hero.magic},
                      {"FORCE_POWER", hero.forcePower},
                      {"LIFE", hero.life},
                      {"CURR_LIFE", hero.currentLife},
                      {"NORMAL_A", hero.attack.normal},
                      {"STUNT_A", hero.attack.stunt},
                      {"MAGIC_A", hero.attack.magic},
                      {"NORMAL_D", hero.defence.normal},
                      {"STUNT_D", hero.defence.stunt},
                      {"MAGIC_D", hero.defence.magic}});
    readNumbers<double>(fields, reading,
                        {{"ANTI_OB", hero.ratings.antiCrit},
                         {"OUTBREAK", hero.ratings.crit},
                         {"TOUGH", hero.ratings.toughness},
                         {"HIT", hero.ratings.hit},
                         {"DODGE", hero.ratings.dodge},
                         {"RESIST", hero.ratings.resist},
                         {"PIERCE", hero.ratings.pierce},
                         {"BISHA", hero.ratings.critDamage},
                         {"ADDHURT", hero.ratings.hurtAdd},
                         {"DECHURT", hero.ratings.hurtReduce},
                         {"AOBV", hero.ratingValues.antiCrit},
                         {"OBV", hero.ratingValues.crit},
                         {"TOUV", hero.ratingValues.toughness},
                         {"HITV", hero.ratingValues.hit},
                         {"DODV", hero.ratingValues.dodge},
                         {"RESV", hero.ratingValues.resist},
                         {"PIEV", hero.ratingValues.pierce},
                         {"BSV", hero.ratingValues.critDamage}});
}

void readAttackAndDefence(const Fields& fields, Reading reading, DynamicEntityInfo& fighter) {
    readNumbers<int>(fields, reading,
                     {{"NA", fighter.attack.normal},
                      {"SA", fighter.attack.stunt},
                      {"MA", fighter.attack.magic},
                      {"ND", fighter.defence.normal},
                      {"SD", fighter.defence.stunt},
                      {"MD", fighter.defence.magic}});
}

void readFighterStats(const Fields& fields, Reading reading, DynamicEntityInfo& fighter) {
    readAttackAndDefence(fields, reading, fighter);
    // The fighter keeps its ratings as floats, but readNumbers binds doubles, so it works on a
    // converted copy. The copy starts from the current ratings so that keys the reply lacks keep
    // their values, and nothing changes in the fighter until it is written back below.
    Ratings<double> ratings = fighter.ratings.as<double>();
    readNumbers<double>(fields, reading,
                        {{"OB", ratings.crit},
                         {"ANOB", ratings.antiCrit},
                         {"HIT", ratings.hit},
                         {"DOD", ratings.dodge},
                         {"BS", ratings.critDamage},
                         {"TOU", ratings.toughness},
                         {"PIE", ratings.pierce},
                         {"RESI", ratings.resist},
                         {"AH", ratings.hurtAdd},
                         {"DH", ratings.hurtReduce}});
    fighter.ratings = ratings.as<float>();
}

}  // namespace oblin
