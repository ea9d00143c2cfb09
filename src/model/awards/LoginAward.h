// The login award of a day in the award centre: what it gives a hero of a level, and how its tooltip words that.
#pragma once

#include <string>
#include <string_view>

#include "model/goods/Awards.h"

namespace oblin {

/// The rows of that day, joined.
std::string getStrAwardByDay(int day);
/// The names of a material and of a piece of equipment; empty without a row.
std::string getMaterialById(int goodsId);
std::string getEquipmentById(int goodsId);
/// NUM + level x level_base of each goods id.
GoodsCounts loginAwardGoods(std::string_view awardText, int level);
/// "Coins 220  Moss Jelly 2": currencies by their names, materials and equipment by their rows, others left out.
std::string loginAwardTip(std::string_view awardText, int level);

}  // namespace oblin
