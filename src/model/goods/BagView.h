// Reads what the client database says about a goods id. A failed lookup leaves
// its result as it was.
#pragma once

#include "model/goods/GoodsRecords.h"

#include <string>

namespace oblin::BagView {

bool getQualityByID(int& quality, int goodsId);
bool getDescByID(std::string& text, int goodsId);
bool getResByID(std::string& pictureId, int goodsId);
bool getNameByID(std::string& name, int goodsId);

/// The same lookups as values, for callers to whom a failure is just an empty
/// text or quality 0.
int qualityOf(int goodsId);
std::string descriptionOf(int goodsId);
std::string pictureOf(int goodsId);
std::string nameOf(int goodsId);

/// The price includes every reinforce step below the level that the record
/// holds on entry.
void getEquipBaseInfo(CEquipInfo& equip, int goodsId);
/// As `getEquipBaseInfo`, then sets the reinforce level and the attributes at
/// that level.
void getEquipInfoByMID(CEquipInfo& equip, int goodsId, int level);

/// Completes a record whose goods id is set.
void getMaterialInfo(CMaterialInfo& material);
/// The same from the table of materials, whatever kind of goods the id names.
void getPlainMaterialInfo(CMaterialInfo& material);

/// The goods id is -1 afterwards when there is no such rock.
void getRockInfo(CRockInfo& rock, int goodsId);
/// The type is -1 afterwards when there is no such rock.
void getRockInfo(int type, int grade, CRockInfo& rock);

void getFateInfoByID(int goodsId, CFateInfo& fate);

}  // namespace oblin::BagView
