// The share of Decoders.h that deals with attribute bonuses.
#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "core/ResourceManager.h"
#include "model/goods/Decoders.h"
#include "model/goods/GoodsCell.h"

namespace oblin::Helper {
namespace {

// One attribute: its key in the database text, the key of its displayed name, and the unit behind
// the value, empty for a plain number.
struct Attribute {
    std::string_view key;
    std::string_view nameKey;
    std::string_view unit;
};

// An attribute's index is its place here.
constexpr auto kAttributes = std::to_array<Attribute>({
    {"NORMAL_A", "REINFORCEUI_N_A"},
    {"NORMAL_D", "REINFORCEUI_N_D"},
    {"MAGIC_A", "REINFORCEUI_M_A"},
    {"MAGIC_D", "REINFORCEUI_M_D"},
    {"STUNT_A", "REINFORCEUI_S_A"},
    {"STUNT_D", "REINFORCEUI_S_D"},
    {"LIFE", "REINFORCEUI_L"},
    {"NORMAL_A_F", "REINFORCEUI_N_A", "%"},
    {"NORMAL_D_F", "REINFORCEUI_N_D", "%"},
    {"MAGIC_A_F", "REINFORCEUI_M_A", "%"},
    {"MAGIC_D_F", "REINFORCEUI_M_D", "%"},
    {"STUNT_A_F", "REINFORCEUI_S_A", "%"},
    {"STUNT_D_F", "REINFORCEUI_S_D", "%"},
    {"LIFE_F", "REINFORCEUI_L", "%"},
    {"OUTBREAK_V", "TITLE_OUTBREAK"},
    {"ANTI_OB_V", "TITLE_ANTI_OB"},
    {"HIT_V", "TITLE_HIT"},
    {"DODGE_V", "TITLE_DODGE"},
    {"PIERCE_V", "TITLE_PIERCE"},
    {"RESIST_V", "TITLE_RESIST"},
    {"BISHA_V", "TITLE_BISHA"},
    {"TOUGH_V", "TITLE_TOUGH"},
    {"OUTBREAK", "TITLE_OUTBREAK", "%"},
    {"ANTI_OB", "TITLE_ANTI_OB", "%"},
    {"HIT", "TITLE_HIT", "%"},
    {"DODGE", "TITLE_DODGE", "%"},
    {"PIERCE", "TITLE_PIERCE", "%"},
    {"RESIST", "TITLE_RESIST", "%"},
    {"BISHA", "TITLE_BISHA", "%"},
    {"TOUGH", "TITLE_TOUGH", "%"},
    {"SPEED", "TITLE_SPEED"},
    {"SPEED_F", "TITLE_SPEED", "%"},
    {"ADD_HURT", "TITLE_ADD_HURT"},
    {"DEC_HURT", "TITLE_DEC_HURT"},
    {"NORMAL_A_UP", "TITLE_NORMAL_A_UP"},
    {"NORMAL_D_UP", "TITLE_NORMAL_D_UP"},
    {"MAGIC_A_UP", "TITLE_MAGIC_A_UP"},
    {"MAGIC_D_UP", "TITLE_MAGIC_D_UP"},
    {"STUNT_A_UP", "TITLE_STUNT_A_UP"},
    {"STUNT_D_UP", "TITLE_STUNT_D_UP"},
    {"LIFE_UP", "TITLE_LIFE_UP"},
    {"MORALE", "TITLE_MORALE"},
    {"BASEFORCE", "TITLE_BASEFORCE"},
    {"BASEMAGIC", "TITLE_BASEMAGIC"},
    {"BASESTUNT", "TITLE_BASESTUNT"},
});
// An int, so that the range check on a signed index compares signed values.
constexpr int kAttributeCount = kAttributes.size();

using AttributeValues = std::map<int, int>;

// Searches the text once for each table entry, so the order of keys in the text does not matter.
// The quotes and the colon belong to the searched key and keep similar names apart: "LIFE":
// matches neither "LIFE_F": nor "UP_LIFE":.
AttributeValues decodeAttributes(std::string_view text, std::string_view keyPrefix = "") {
    AttributeValues values;
    // A text with neither a comma nor a closing brace gives nothing, even when it holds a key:
    // "LIFE":5 is ignored, while "LIFE":5} gives index 6 the value 5.
    if (text.find_first_of(",}") == std::string_view::npos) return values;
    for (int index = 0; index < kAttributeCount; ++index) {
        const auto value = numberAfter(text, fmt::format(R"("{}{}":)", keyPrefix, kAttributes[index].key));
        if (value) values.emplace(index, *value);
    }
    return values;
}

// A growth key is the base key with UP_ in front, so "UP_LIFE" gets the same index as "LIFE". The
// table's own keys that end in _UP are separate attributes.
AttributeValues decodeGrowth(std::string_view text) {
    return decodeAttributes(text, "UP_");
}

// Does not check the index: callers pass one that was range-checked or that came from the table.
std::string describe(int index, int value) {
    const Attribute& attribute = kAttributes[index];
    return fmt::format("{}{}{}", text(attribute.nameKey), value, attribute.unit);
}

}  // namespace

void decodeAttBase(std::string_view text, std::map<int, int>& out) {
    // merge() keeps what `out` already holds: an index that is present there keeps its old value.
    out.merge(decodeAttributes(text));
}

void decodeAttUp(std::string_view text, std::map<int, int>& out) {
    out.merge(decodeGrowth(text));
}

void getDescByIndex(int index, int value, std::string& out) {
    if (index >= 0 && index < kAttributeCount) out = describe(index, value);
}

std::string describeAttribute(std::string_view key, int value) {
    const auto found = std::ranges::find(kAttributes, key, &Attribute::key);
    // The distance from the start of the table is the attribute's index, which describe() expects.
    return found == kAttributes.end() ? std::string{} : describe(static_cast<int>(found - kAttributes.begin()), value);
}

void decodeAttDesc(std::string_view text, std::vector<std::string>& out) {
    for (const auto& [index, value] : decodeAttributes(text)) out.push_back(describe(index, value));
}

void decodeAttBaseAndUpDesc(std::string_view base, std::string_view growth, int level, std::vector<std::string>& out) {
    const AttributeValues bases = decodeAttributes(base);
    const AttributeValues growths = decodeGrowth(growth);
    // Pairing needs a growth for each base; with equal sizes, `step` cannot be read past the end
    // below.
    if (bases.size() != growths.size()) return;
    auto step = growths.begin();
    // Both maps run by ascending index, so the values pair up whatever their order in the two
    // texts. The name and unit come from the base's index.
    for (const auto& [index, value] : bases) out.push_back(describe(index, valueAtLevel(value, step++->second, level)));
}

}  // namespace oblin::Helper
