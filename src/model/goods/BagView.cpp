/*
 * Answers questions about a goods id from the client database, either one fact at a time or as a
 * whole record. For single facts and materials the id decides which table is read, while
 * equipment, rocks and spirits have fixed tables. Currencies get their name, picture and quality
 * from constants instead. The record functions share small row readers that copy the common
 * columns, then add what is particular to their kind.
 */
#include "model/goods/BagView.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"
#include "model/goods/Decoders.h"
#include "model/goods/GoodsId.h"

namespace oblin::BagView {
namespace {

constexpr int kCurrencyQuality = 5;

struct Currency {
    int id;
    std::string_view nameKey;
    std::string_view pictureId;
};

constexpr auto kCurrencies = std::to_array<Currency>({
    {currency::kCoin, "BAG_ITEMTIP_NAME_COIN", "900170"},
    {currency::kYuanbao, "BAG_ITEMTIP_NAME_YB", "900168"},
    {currency::kLife, "BAG_ITEMTIP_NAME_LIFE", "900191"},
    {currency::kReputation, "BAG_ITEMTIP_NAME_REP", "900175"},
    {currency::kYueli, "BAG_ITEMTIP_NAME_YUELI", "900167"},
    {currency::kRock, "BAG_ITEMTIP_NAME_ROCK", "900171"},
    {currency::kExperience, "BAG_ITEMTIP_NAME_EXP", "900169"},
    {currency::kHonour, "BAG_ITEMTIP_NAME_HONOUR", "900174"},
});

// Null for an id outside the table, which sends the name and picture lookups on to the database.
// The pointer leads into a constant table and stays valid.
const Currency* findCurrency(int goodsId) {
    const auto found = std::ranges::find(kCurrencies, goodsId, &Currency::id);
    return found == kCurrencies.end() ? nullptr : &*found;
}

// The table's name is formatted into the statement because SQL cannot bind identifiers; the id is
// bound. An id without a table gives a default query, which callers test just like one without a
// row.
sql::Query rowOf(int goodsId) {
    const std::string_view table = goodsTableOf(goodsId);
    if (table.empty()) return {};
    return db().first(fmt::format("select * from {} where ID=@id", table), goodsId);
}

sql::Query equipmentRow(int goodsId) {
    return db().first("select * from tbl_bag_equipmaterial_conf where ID=@id", goodsId);
}

// The result tells whether the row exists, not whether the column holds a text. `value` is written
// only when there is a row.
bool readText(std::string& value, int goodsId, const char* column) {
    const auto row = rowOf(goodsId);
    if (row) value = row.getText(column);
    return static_cast<bool>(row);
}

// The columns that every goods table has.
template <class Record>
void readLook(const sql::Row& row, Record& record) {
    record.name = row.getText("NAME");
    record.pictureId = row.getText("RID");
    record.description = row.getText("DESCRIPTION");
    record.quality = row.getInt("QUALITY");
}

void readMaterial(const sql::Row& row, CMaterialInfo& material) {
    readLook(row, material);
    // Titles, pets and the like have neither.
    if (row.hasColumn("LEVEL")) material.level = row.getInt("LEVEL");
    if (row.hasColumn("SELL_PRICE")) material.sellPrice = row.getInt("SELL_PRICE");
}

void readRock(const sql::Row& row, CRockInfo& rock) {
    // Writes nothing without a row, so the -1 that getRockInfo() sets beforehand remains as the
    // sign of failure.
    if (!row) return;
    readLook(row, rock);
    rock.goodsId = row.getInt("ID");
    rock.type = row.getInt("TYPE");
    rock.grade = row.getInt("GRADE");
    rock.price = row.getInt("PRICE");
    rock.sellPrice = row.getInt("SELL_PRICE");
    rock.effectDescription = row.getText("EFFECT_DESC");
    // Overwrites the count that the record held, so a caller with a stack of rocks has to set its
    // count after the lookup.
    rock.count = 1;
}

template <class Value>
Value valueOf(bool (&lookUp)(Value&, int), int goodsId) {
    // The type follows from the lookup's first parameter: int for the quality, a string for the
    // others. Since the value starts out as 0 or empty and the lookup's success is dropped, a
    // failure returns just that.
    Value value{};
    lookUp(value, goodsId);
    return value;
}

}  // namespace

bool getQualityByID(int& quality, int goodsId) {
    // Goes by the kind of goods, not by kCurrencies, and needs no query.
    if (goodsKindOf(goodsId) == GoodsKind::Currency) {
        quality = kCurrencyQuality;
        return true;
    }
    const auto row = rowOf(goodsId);
    if (row) quality = row.getInt("QUALITY");
    return static_cast<bool>(row);
}

bool getDescByID(std::string& text, int goodsId) {
    return readText(text, goodsId, "DESCRIPTION");
}

bool getResByID(std::string& pictureId, int goodsId) {
    const Currency* currency = findCurrency(goodsId);
    if (currency) pictureId = currency->pictureId;
    // The database is asked only when the id is no listed currency.
    return currency || readText(pictureId, goodsId, "RID");
}

bool getNameByID(std::string& name, int goodsId) {
    const Currency* currency = findCurrency(goodsId);
    if (currency) name = text(currency->nameKey);
    return currency || readText(name, goodsId, "NAME");
}

int qualityOf(int goodsId) {
    return valueOf(getQualityByID, goodsId);
}
std::string descriptionOf(int goodsId) {
    return valueOf(getDescByID, goodsId);
}
std::string pictureOf(int goodsId) {
    return valueOf(getResByID, goodsId);
}
std::string nameOf(int goodsId) {
    return valueOf(getNameByID, goodsId);
}

void getEquipBaseInfo(CEquipInfo& equip, int goodsId) {
    // Set before the lookup, so without a row the record carries the new id beside its old values.
    equip.goodsId = goodsId;
    const auto row = equipmentRow(goodsId);
    if (!row) return;
    readLook(row, equip);
    equip.position = row.getInt("POSITION");
    equip.coolTime = row.getInt("COOLTIME");
    equip.job = row.getInt("JOB");
    equip.requiredLevel = row.getInt("NEEDL");

    // Position and quality must have been read from the row by now, as they choose the cost rows.
    // At level 3 the sum covers the rows whose LEVEL is below 3, and the base price is added to
    // it.
    const auto spent =
        db().first("select sum(COST) from tbl_equip_reinforce_conf where LEVEL<@l and POSITION=@pos and QUALITY=@q",
                   equip.level, equip.position, equip.quality);
    equip.price = row.getInt("BASE_PRICE") + spent.getInt(0);
}

void getEquipInfoByMID(CEquipInfo& equip, int goodsId, int level) {
    getEquipBaseInfo(equip, goodsId);
    equip.level = level;
    const auto row = equipmentRow(goodsId);
    if (!row) return;
    for (const auto& [attribute, baseColumn, growthColumn] : kEquipAttributes) {
        const int base = row.getInt(baseColumn);
        const int growth = row.getInt(growthColumn);
        // `attribute` is a pointer to a member, so one loop fills the whole set: each gets its
        // base, its growth and the value that both give at `level`.
        equip.*attribute = {base, growth, valueAtLevel(base, growth, level)};
    }
}

void getMaterialInfo(CMaterialInfo& material) {
    const auto row = rowOf(material.goodsId);
    if (!row) return;
    readMaterial(row, material);

    const GoodsKind kind = goodsKindOf(material.goodsId);
    // These columns are asked for only with the kinds that use them. decodeAward() clears the
    // awards first, so completing the same record twice does not mix old and new ones.
    if (kind == GoodsKind::Exchange) Helper::decodeAward(row.getText("CONFIG"), material.awards);
    if (kind == GoodsKind::PetCard) {
        material.petId = row.getInt("PETID");
        material.petCount = row.getInt("NUM");
    }
}

// Leaves awards and pet fields alone, unlike getMaterialInfo().
void getPlainMaterialInfo(CMaterialInfo& material) {
    const auto row = db().first("select * from tbl_bag_material_conf where ID=@id", material.goodsId);
    if (row) readMaterial(row, material);
}

void getRockInfo(CRockInfo& rock, int goodsId) {
    // `goodsId` is a copy, so a caller may pass the record's own id: this reset does not disturb
    // the query.
    rock.goodsId = -1;
    readRock(db().first("select * from tbl_bag_rock_init where ID=@id", goodsId), rock);
}

void getRockInfo(int type, int grade, CRockInfo& rock) {
    rock.type = -1;
    readRock(db().first("select * from tbl_bag_rock_init where TYPE=@type and GRADE=@grade", type, grade), rock);
}

void getFateInfoByID(int goodsId, CFateInfo& fate) {
    // Selects just the columns that readLook() takes, so the two have to change together.
    const auto row = db().first("select RID, NAME, QUALITY, DESCRIPTION from tbl_fate_init where ID=@id", goodsId);
    if (row) readLook(row, fate);
}

}  // namespace oblin::BagView
