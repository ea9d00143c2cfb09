/*
 * Turns award, material and condition texts from database columns into counts and records. The
 * goods decoders walk the cells of scanGoodsCells() and differ in what they make of each.
 * decodeAward() cuts its text at the types and passes each piece to decodeAwardCell(), which asks
 * countForHero() for the amount. That amount depends on the main hero at the time of the call, so
 * the same text can give other counts after a level-up.
 */
#include "model/goods/Decoders.h"

#include <optional>
#include <ranges>

#include "base/CommonUtils.h"
#include "base/Saturate.h"
#include "base/Text.h"
#include "model/goods/BagView.h"
#include "model/goods/GoodsCell.h"
#include "model/player/CPersonalInfo.h"

namespace oblin::Helper {
namespace {

// What the cell gives the main hero; nothing when it is meant for another occupation.
std::optional<int> countForHero(const GoodsCell& cell) {
    const CRoleInfo* hero = player().mainHero();
    if (const auto occupation = numberAfter(cell.own, R"(,"occ":)")) {
        // A cell for an occupation gives its bare count, without a level part, and nothing while
        // there is no main hero.
        return hero && hero->occupation == *occupation ? std::optional(cell.count) : std::nullopt;
    }
    if (!hero || contains(cell.own, R"(,"RATE":)")) return cell.count;
    // 64 bits keep the product from overflowing before saturated() narrows the sum. A count of 100
    // with a level base of 20 gives 200 at level 5.
    const std::int64_t levelBase = numberAfter(cell.own, GoodsCell::kLevelBaseKey).value_or(0);
    return saturated(cell.count + levelBase * hero->level);
}

}  // namespace

void decodeAward(std::string_view text, AwardMap& out) {
    out.clear();
    const auto pieces = splitText(text, R"("type":)", Pieces::DropEmptyLast);
    // What stands before the first type key belongs to no award.
    for (const std::string& piece : pieces | std::views::drop(1)) {
        // The piece starts right behind the key, so its first character is the digit: '3' - '0'
        // gives 3.
        const int type = static_cast<unsigned char>(piece[0] - '0');
        // The first piece of a type wins; a later one of the same type is not decoded.
        if (const auto [award, isNew] = out.try_emplace(type); isNew) decodeAwardCell(piece, award->second);
    }
}

void decodeAwardCell(std::string_view text, CAwardInfo& award) {
    for (const GoodsCell& cell : scanGoodsCells(text)) {
        if (const auto count = countForHero(cell)) award.goods.emplace(cell.goodsId, *count);
    }
}

void decodeCommon(std::string_view text, GoodsCounts& out) {
    for (const GoodsCell& cell : scanGoodsCells(text)) out.emplace(cell.goodsId, cell.count);
}

void decodeMaterial(std::string_view text, std::vector<CMaterialInfo>& out) {
    for (const GoodsCell& cell : scanGoodsCells(text, UnclosedCell::Keep)) {
        const auto instanceId = numberAfter(cell.rest, R"(,"INSTID":)");
        // An instance id counts only together with a town id. Without one the decoding ends here,
        // and the records appended so far stay.
        if (instanceId && !contains(cell.rest, R"(,"TOWNID":)")) return;

        CMaterialInfo& material = out.emplace_back();
        material.goodsId = cell.goodsId;
        material.instanceId = instanceId.value_or(0);
        // An unclosed last cell is kept, but without an instance id its count becomes 0.
        material.count = instanceId || cell.isClosed() ? cell.count : 0;
        // Looks the row up by the goods id in the record, so that must be set first.
        BagView::getPlainMaterialInfo(material);
    }
}

void decodeStrengthenInfo(std::string_view text, int& life, int& force, int& stunt, int& magic, int& petPercent) {
    const std::pair<std::string_view, int&> values[]{{R"("LIFE":)", life},
                                                     {R"(,"BASEFORCE":)", force},
                                                     {R"(,"BASEMAGIC":)", magic},
                                                     {R"(,"BASESTUNT":)", stunt},
                                                     {R"(,"PET_PERCENT":)", petPercent}};
    // The order of this list, not that of the parameters, decides what a missing key leaves out:
    // without BASEMAGIC, `stunt` and `petPercent` stay unchanged too.
    for (const auto& [key, target] : values) {
        const auto value = numberAfter(text, key);
        if (!value) return;
        target = *value;
    }
}

void decodeTaskEndCondition(std::string_view text, int& num) {
    // Always writes `num`: 0 when the brace or the key is missing.
    num = contains(text, "}") ? numberAfter(text, R"("NUM":)").value_or(0) : 0;
}

void getPetSkillInfo(std::string_view text, std::vector<std::string>& out) {
    common_utils::split_string(text, out, "#");
}

}  // namespace oblin::Helper
