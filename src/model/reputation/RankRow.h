// A reputation rank as "tbl_xianzhi_conf" describes it, and the rules by which the rank screen shows it.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Color.h"
#include "model/goods/Awards.h"

namespace oblin {

struct RankRow {
    int level = 0;
    std::string name;
    int reputation = 0;  ///< Needed to be promoted to it; not spent.
    int ranking = 0;     ///< The place among all heroes by reputation needed, 0 for any.
    int petClass = 0;
    int petLevel = 0;
    GoodsCounts salary;
    GoodsCounts cost;
    GoodsCounts award;  ///< Title ids.
    std::string effects;
};

namespace reputation {

// Null for a level without a row.
std::optional<RankRow> readRank(int level);
// The highest level of the table, -1 for none.
int highestLevel();
// The level after this one; none past the largest int.
std::optional<int> nextLevel(int level);

// The attribute values of the text in the order of their keys.
std::map<std::string, int> decodeTitle(std::string_view text);

// The two labels of a rank's attribute bonus: the first shown attribute, and the last of the others.
std::array<std::string, 2> attributeLabels(std::string_view effects);

inline constexpr int kCoins = 1;
inline constexpr int kYueli = 5;
bool isMaterial(int goodsId);
// Coins, yueli and a material, each empty when the salary has none; the material with its count or by name alone.
std::array<std::string, 3> salaryLines(const GoodsCounts& salary, bool materialCount);

// The colour of a title's quality on the rank page.
Color qualityColor(int quality);

struct PageLine {
    std::string text;
    Color color = kWhite;
    float y = 0;
    bool shown = false;
};

// What the rank page shows of a rank, with its lines' heights given: those of the small lines and of the captions.
struct RankPage {
    PageLine name;
    std::array<PageLine, 2> attributes;
    PageLine reputation;
    PageLine standing;  ///< The player's own reputation, right of the requirement.
    PageLine ranking;
    PageLine coins;
    PageLine yueli;
    PageLine rewardCaption;
    PageLine reward;
    PageLine salaryCaption;
    std::array<PageLine, 3> salary;
    PageLine petCaption;
    PageLine pet;
    int rewardTitle = 0;  ///< 0 for none.
};
RankPage layOutPage(const RankRow& rank, int reputation, float lineHeight, float captionHeight);

// The reward tip of a title: name, description and attributes two to a line.
std::vector<std::pair<std::string, Color>> rewardTipLines(int titleId);

}  // namespace reputation
}  // namespace oblin
