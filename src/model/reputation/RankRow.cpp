/*
 * Reads reputation ranks from the configuration table and works out the lines of the rank page
 * without drawing them. readRank decodes the goods columns at once but keeps the attribute bonus
 * as raw text, which attributeLabels later passes through decodeTitle. layOutPage places the lines
 * with a running offset, so the order of its steps decides where later lines land. rewardTipLines
 * uses the same decoder and quality colours for a title's own attributes.
 */
#include "model/reputation/RankRow.h"

#include <fmt/core.h>

#include <algorithm>
#include <climits>

#include "base/Format.h"
#include "base/Text.h"
#include "core/ResourceManager.h"
#include "core/SQLiteManager.h"
#include "model/goods/Decoders.h"
#include "model/titles/TitleRow.h"

namespace oblin::reputation {
namespace {

constexpr std::string_view kTitleKeys[] = {
    "NORMAL_A",    "NORMAL_D",   "MAGIC_A",    "MAGIC_D",    "STUNT_A",    "STUNT_D",   "ADD_HURT",  "DEC_HURT",
    "LIFE",        "NORMAL_A_F", "NORMAL_D_F", "MAGIC_A_F",  "MAGIC_D_F",  "STUNT_A_F", "STUNT_D_F", "NORMAL_A_UP",
    "NORMAL_D_UP", "MAGIC_A_UP", "MAGIC_D_UP", "STUNT_A_UP", "STUNT_D_UP", "LIFE_UP",   "BASEFORCE", "BASEMAGIC",
    "BASESTUNT",   "OUTBREAK_V", "ANTI_OB_V",  "HIT_V",      "DODGE_V",    "PIERCE_V",  "RESIST_V",  "BISHA_V",
    "TOUGH_V",     "OUTBREAK",   "ANTI_OB",    "HIT",        "DODGE",      "PIERCE",    "RESIST",    "BISHA",
    "TOUGH",       "SPEED",      "SPEED_F"};

// What the rank's bonus shows, and with which unit.
constexpr std::pair<std::string_view, std::string_view> kShownEffects[] = {
    {"NORMAL_A", ""},   {"NORMAL_D", ""},    {"MAGIC_A", ""},     {"MAGIC_D", ""},    {"STUNT_A", ""},
    {"STUNT_D", ""},    {"NORMAL_A_F", "%"}, {"NORMAL_D_F", "%"}, {"MAGIC_A_F", "%"}, {"MAGIC_D_F", "%"},
    {"STUNT_A_F", "%"}, {"STUNT_D_F", "%"},  {"ADD_HURT", "%"},   {"DEC_HURT", "%"}};
// What a reward tip writes, all without a unit.
constexpr std::string_view kTipKeys[] = {"NORMAL_A",  "NORMAL_D",   "MAGIC_A",    "MAGIC_D",   "STUNT_A",
                                         "STUNT_D",   "NORMAL_A_F", "NORMAL_D_F", "MAGIC_A_F", "MAGIC_D_F",
                                         "STUNT_A_F", "STUNT_D_F",  "ADD_HURT",   "DEC_HURT",  "LIFE"};
// Counted in bytes of the string, not in characters: a first entry of 12 bytes gets 9 spaces
// before the second one.
constexpr std::size_t kTipColumn = 21;

// Both bounds are inclusive: 1,099,999 is still a material, 1,100,000 is not.
constexpr int kFirstMaterial = 1'000'000;
constexpr int kLastMaterial = 1'099'999;

GoodsCounts cellsOf(std::string_view text) {
    GoodsCounts cells;
    Helper::decodeCommon(text, cells);
    return cells;
}

std::string materialName(int goodsId) {
    return db().first("SELECT NAME FROM tbl_bag_material_conf where ID=@ID", goodsId).getText(0);
}

// The unit only picks the pattern and is not written itself: ADD_HURT with the value 5 and a unit
// gives the text of TITLE_ADD_HURT followed by 5%.
std::string attributeText(std::string_view key, int value, std::string_view unit) {
    return formatText(unit.empty() ? "%s%d" : "%s%d%%", text(fmt::format("TITLE_{}", key)), value);
}

}  // namespace

std::optional<RankRow> readRank(int level) {
    const auto row = db().first("SELECT * FROM tbl_xianzhi_conf WHERE REPU_LEVEL=@level", level);
    if (!row) return std::nullopt;
    return RankRow{.level = level,
                   .name = row.getText("REPU_NAME"),
                   .reputation = row.getInt("REPUTATION"),
                   .ranking = row.getInt("REPUTATION_RANK"),
                   .petClass = row.getInt("PET_CLASS"),
                   .petLevel = row.getInt("PET_LEVEL"),
                   .salary = cellsOf(row.getText("SALARY")),
                   .cost = cellsOf(row.getText("UPGRADE_CONSUME")),
                   .award = cellsOf(row.getText("UPGRADE_AWARD")),
                   .effects = row.getText("PROP_EFFECTS")};
}

int highestLevel() {
    // SQLite answers max() over an empty table with one row that holds NULL, so having a row does
    // not prove that a level exists.
    const auto row = db().first("SELECT max(REPU_LEVEL) as MAXLV FROM tbl_xianzhi_conf");
    return row && !row.isNull(0) ? row.getInt(0) : -1;
}

std::optional<int> nextLevel(int level) {
    // Adding 1 to INT_MAX would overflow, which is undefined for int. Whether the table has the
    // next level is not checked here; readRank tells.
    if (level == INT_MAX) return std::nullopt;
    return level + 1;
}

std::map<std::string, int> decodeTitle(std::string_view text) {
    std::map<std::string, int> values;
    if (text.find_first_of(",}") == std::string_view::npos) return values;
    for (const std::string_view key : kTitleKeys) {
        // The quotes and the colon belong to the search, so NORMAL_A does not match inside
        // NORMAL_A_F or NORMAL_A_UP. A blank before the colon would hide the key.
        const std::string quoted = fmt::format("\"{}\":", key);
        const std::size_t at = text.find(quoted);
        if (at == std::string_view::npos) continue;
        values.emplace(key, toInt(text.substr(at + quoted.size())));
    }
    return values;
}

std::array<std::string, 2> attributeLabels(std::string_view effects) {
    std::array<std::string, 2> labels;
    bool first = true;
    // The map runs in alphabetical order, whatever the order in the text. With ADD_HURT, MAGIC_A
    // and NORMAL_A, the first label is ADD_HURT, MAGIC_A goes to the second and NORMAL_A then
    // replaces it.
    for (const auto& [key, value] : decodeTitle(effects)) {
        const auto shown = std::ranges::find(kShownEffects, key, &std::pair<std::string_view, std::string_view>::first);
        if (shown == std::end(kShownEffects)) continue;
        labels[first ? 0 : 1] = attributeText(key, value, shown->second);
        first = false;
    }
    return labels;
}

bool isMaterial(int goodsId) {
    return goodsId >= kFirstMaterial && goodsId <= kLastMaterial;
}

std::array<std::string, 3> salaryLines(const GoodsCounts& salary, bool materialCount) {
    std::array<std::string, 3> lines;
    // Each kind has a fixed line, so a salary without coins leaves the first one empty instead of
    // moving the others up. Of several materials the last one read stays.
    for (const auto& [id, count] : salary) {
        if (id == kCoins) lines[0] = formatText("%s * %d", text("GOODS_ID_TO_NAME_1"), count);
        if (id == kYueli) lines[1] = formatText("%s * %d", text("GOODS_ID_TO_NAME_5"), count);
        if (!isMaterial(id)) continue;
        lines[2] = materialCount ? formatText("%s * %d", materialName(id), count) : materialName(id);
    }
    return lines;
}

Color qualityColor(int quality) {
    switch (quality) {
        case 2: return kGreen;
        case 3: return kBlue;
        case 4: return {255, 0, 255};
        case 5: return kYellow;
        default: return kWhite;
    }
}

RankPage layOutPage(const RankRow& rank, int reputation, float lineHeight, float captionHeight) {
    RankPage page;
    const auto show = [](PageLine& line, std::string words, float y, Color color = kWhite) {
        line = {std::move(words), color, y, true};
    };
    // y grows upward, so adding to the offset lifts the lines placed after it. The name and the
    // attributes are placed before anything changes it.
    float offset = 0;
    show(page.name, rank.name, 492, kGreen);
    const auto attributes = attributeLabels(rank.effects);
    show(page.attributes[0], attributes[0], 428);
    show(page.attributes[1], attributes[1], 428);

    if (rank.reputation > 0) {
        show(page.reputation, formatText("%s %d ", text("XIANZHI_DESC_SHENGWANG_REACH"), rank.reputation), 359);
        show(page.standing, formatText(" (%d)", reputation), 359, reputation < rank.reputation ? kRed : kGreen);
    } else {
        offset += lineHeight;
    }
    if (rank.ranking >= 1) {
        show(page.ranking, formatText("%s %d", text("XIANZHI_DESC_SHENGWANG_SORT"), rank.ranking), 340 + offset);
    } else {
        offset += lineHeight;
    }

    // A missing cost lifts what follows the costs, not the coin line, which would cover the line above it.
    const float lift = (2 - static_cast<float>(rank.cost.size())) * lineHeight;
    for (const auto& [id, count] : rank.cost) {
        if (id == kCoins && count >= 1) {
            show(page.coins, formatText("%s %d", text("XIANZHI_DESC_COST_COINS"), count), 320 + offset);
        }
        if (id != kYueli) continue;
        offset -= lineHeight;
        if (count >= 1) show(page.yueli, formatText("%s %d", text("XIANZHI_DESC_COST_YUELI"), count), 300 + offset);
    }
    offset += lift;

    page.rewardCaption = {text("XIANZHI_CALL_REWARD"), kWhite, 275 + offset, true};
    for (const auto& [titleId, count] : rank.award) {
        // An id without a title row is skipped; of several titles the last readable one is shown.
        const std::optional<TitleRow> title = readTitleRow(titleId);
        if (!title) continue;
        page.rewardTitle = titleId;
        show(page.reward,
             formatText("%s%s%s", text("SKILL_OPEN_NEW_LEFT_BRACKET"), title->name,
                        text("SKILL_OPEN_NEW_RIGHT_BRACKET")),
             255 + offset, qualityColor(title->quality));
    }
    // Without a title the room of caption and reward is closed: with a caption height of 18, the
    // salary and pet lines move up by 40.
    if (page.rewardTitle == 0) {
        page.rewardCaption.shown = false;
        offset += captionHeight + 22;
    }

    show(page.petCaption, text("XIANCHONG_PEIYANG_LIMIT"), 137 + offset);
    show(page.pet,
         formatText("%d%s%d%s", rank.petClass, text("XIANZHI_PET_ZHUAN"), rank.petLevel, text("XIANZHI_PET_XING")),
         112 + offset);

    show(page.salaryCaption, text("XIANZHI_FENGLU"), 225 + offset);
    const auto salary = salaryLines(rank.salary, false);
    constexpr float kSalaryTop = 205;
    constexpr float kSalaryStep = 20;
    // An empty line keeps its row: the rows stay at 205, 185 and 165 plus the offset, and only its
    // shown flag is false.
    for (std::size_t line = 0; line < salary.size(); ++line) {
        page.salary[line] = {salary[line], kWhite, kSalaryTop - kSalaryStep * static_cast<float>(line) + offset,
                             !salary[line].empty()};
    }
    return page;
}

std::vector<std::pair<std::string, Color>> rewardTipLines(int titleId) {
    std::vector<std::pair<std::string, Color>> lines;
    const std::optional<TitleRow> title = readTitleRow(titleId);
    if (!title) return lines;
    const Color color = qualityColor(title->quality);
    lines.emplace_back(title->name, color);
    lines.emplace_back(title->description, kWhite);
    std::string line;
    int onLine = 0;
    for (const auto& [key, value] : decodeTitle(title->attributes)) {
        // A key that the tip does not write still takes its half of the line, as empty text, so
        // the pairs follow the decoded keys and not the written ones.
        const bool written = std::ranges::find(kTipKeys, key) != std::end(kTipKeys);
        const std::string words = written ? attributeText(key, value, "") : "";
        if (onLine == 0) {
            line = words;
        } else {
            if (line.size() < kTipColumn) line.resize(kTipColumn, ' ');
            line += words;
        }
        if (++onLine == 2) {
            lines.emplace_back(std::exchange(line, {}), color);
            onLine = 0;
        }
    }
    // An odd number of attributes leaves a line with one half filled, which the loop has not added
    // yet.
    if (onLine != 0) lines.emplace_back(line, color);
    return lines;
}

}  // namespace oblin::reputation
