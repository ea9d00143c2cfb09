// Decoders of the attribute, award and material texts stored in database
// columns.
//
// The texts look like JSON but are scanned for fixed keys: the first occurrence
// wins, a key that a cell lacks is taken from a later cell, and a missing key
// or brace ends the decoding with what was read so far.
#pragma once

#include "model/goods/GoodsRecords.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace oblin::Helper {

/// Adds attribute index -> value for every attribute the text names.
void decodeAttBase(std::string_view text, std::map<int, int>& out);
void decodeAttUp(std::string_view text, std::map<int, int>& out);

/// The attribute's name followed by its value. An unknown index leaves `out`
/// unchanged.
void getDescByIndex(int index, int value, std::string& out);
/// The same by the attribute's column, as "NORMAL_A"; empty for a column that is no attribute.
std::string describeAttribute(std::string_view key, int value);
void decodeAttDesc(std::string_view text, std::vector<std::string>& out);
/// Appends the descriptions at `level`. Base and growth pair by position and
/// must be equally many.
void decodeAttBaseAndUpDesc(std::string_view base, std::string_view growth, int level, std::vector<std::string>& out);

/// Replaces `out` with the awards of the text, by their one-digit type.
void decodeAward(std::string_view text, AwardMap& out);
/// Adds the cells meant for the main hero, some of which depend on occupation
/// or level.
void decodeAwardCell(std::string_view text, CAwardInfo& award);
/// Adds plain id and count cells.
void decodeCommon(std::string_view text, GoodsCounts& out);
/// Appends the cells, each completed from the material table.
void decodeMaterial(std::string_view text, std::vector<CMaterialInfo>& out);

/// Values behind the first missing key are left unchanged.
void decodeStrengthenInfo(std::string_view text, int& life, int& force, int& stunt, int& magic, int& petPercent);
void decodeTaskEndCondition(std::string_view text, int& num);
void getPetSkillInfo(std::string_view text, std::vector<std::string>& out);

}  // namespace oblin::Helper
