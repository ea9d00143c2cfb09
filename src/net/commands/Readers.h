// The pieces of replies that commands of several features read alike.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "model/goods/GoodsRecords.h"
#include "net/codec/Fields.h"

namespace oblin {

struct CRoleInfo;
struct DynamicEntityInfo;

/// Converts every element of the array at `path`.
template <class Read>
auto readList(const Fields& fields, std::string_view path, Read read) {
    std::vector<decltype(read(fields))> list;
    for (const Fields& element : fields.getArrayField(path)) list.push_back(read(element));
    return list;
}

/// The same into a map by one member of the records. The first record of a key stays.
template <class Key, class Read>
auto readMap(const Fields& fields, std::string_view path, Key key, Read read) {
    std::map<int, decltype(read(fields))> map;
    for (const Fields& element : fields.getArrayField(path)) {
        auto record = read(element);
        const int id = record.*key;
        map.try_emplace(id, std::move(record));
    }
    return map;
}

/// The same into a map by position, from 0.
template <class Read>
auto readRows(const Fields& fields, std::string_view path, Read read) {
    std::map<int, decltype(read(fields))> rows;
    for (const Fields& element : fields.getArrayField(path)) rows.emplace(static_cast<int>(rows.size()), read(element));
    return rows;
}

/// The integer under `key` of every element that has one.
std::vector<int> readInts(const Fields& fields, std::string_view path, std::string_view key);

/// An array of {id, count} objects under the given keys. What an element lacks comes from `defaults`.
std::vector<GoodsCount> readGoodsList(const Fields& fields, std::string_view path, std::string_view idKey,
                                      std::string_view countKey, GoodsCount defaults = {});

/// The rocks of the array "RL", each with its place in it. One that the database lacks is left out.
std::vector<CRockGridInfo> readRocks(const Fields& owner);
/// The rocks of the array "RL" of `equip`, by goods id.
std::map<int, CRockGridInfo> getRockList(const Fields& equip);
/// One piece with its rocks, from "MID", "EID", "LEVEL" and "RL".
CEquipInfo readEquip(const Fields& fields);
/// The pieces of the array "EQUIPLIST" of `owner`, by slot position.
std::map<int, CEquipInfo> getEquipmentInfo(const Fields& owner);

/// How a number is read.
enum class Reading {
    Strict,       ///< Only its exact type, else nothing changes: `Fields::take`.
    Converting,   ///< Any type, and a missing key changes nothing: `Fields::update`.
    Overwriting,  ///< Any type, and a missing key is stored as `kMissingInt` or `kMissingDouble`.
};

template <class Number>
inline constexpr Number kMissing = kMissingInt;
template <>
inline constexpr double kMissing<double> = kMissingDouble;

/// readNumbers<int>(fields, reading, {{"LV", hero.level}, {"EXP", hero.experience}});
template <class Number>
void readNumbers(const Fields& fields, Reading reading,
                 std::initializer_list<std::pair<std::string_view, Number&>> keys) {
    for (const auto& [key, value] : keys) {
        if (reading == Reading::Overwriting) value = kMissing<Number>;
        reading == Reading::Strict ? fields.take(key, value) : fields.update(key, value);
    }
}

/// The experience, base attributes, life, attacks, defences and ratings of a hero.
void readHeroAttributes(const Fields& fields, Reading reading, CRoleInfo& hero);

/// The attacks and defences ("NA", "ND", ...) of a fighter.
void readAttackAndDefence(const Fields& fields, Reading reading, DynamicEntityInfo& fighter);
/// Those and the ten ratings ("OB", "ANOB", ...).
void readFighterStats(const Fields& fields, Reading reading, DynamicEntityInfo& fighter);

}  // namespace oblin
