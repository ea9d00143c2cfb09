// The decoders of the attribute, award, material, goods-cell, title, talk, skill-list and drop-rate texts kept in the
// database's columns, the coloured texts of the spending question, and the list splitters of the settings. The main
// hero changes with the input's first byte, for the cells meant for one occupation or level.
#include "base/CommonUtils.h"
#include "fuzz/Harness.h"
#include "model/goods/CommonInfo.h"
#include "model/goods/Decoders.h"
#include "model/goods/GoodsCell.h"
#include "model/player/CPersonalInfo.h"
#include "model/reputation/RankRow.h"
#include "model/tasks/TaskTalk.h"
#include "model/titles/TitleRow.h"
#include "ui/CWarningBoxUILayer.h"
#include "world/entity/Supplement.h"
#include "world/skill/SkillTables.h"

namespace oblin::fuzz {

void setUp() {
    usePack();
}

void run(std::string_view input) {
    CPersonalInfo& me = player();
    // The player outlives an input, so the heroes of the last one must go first.
    me.heroes.clear();
    // An odd first byte gives one hero; an even one, or an empty input, gives none. The digit 1,
    // byte 49, makes level 49 and occupation 1, while the digit 2 leaves the list empty.
    if (!input.empty() && input.front() % 2)
        me.heroes.push_back({.level = input.front(), .occupation = input.front() % 4});

    std::map<int, int> base, growth;
    Helper::decodeAttBase(input, base);
    Helper::decodeAttUp(input, growth);
    std::vector<std::string> descriptions;
    Helper::decodeAttDesc(input, descriptions);
    Helper::decodeAttBaseAndUpDesc(input, input, 30, descriptions);
    // `base` was filled from this input, so the indexes are whatever the text held. Each
    // description goes into the new string that `emplace_back` returns.
    for (const auto& [index, value] : base) Helper::getDescByIndex(index, value, descriptions.emplace_back());

    AwardMap awards;
    Helper::decodeAward(input, awards);
    CAwardInfo award;
    Helper::decodeAwardCell(input, award);
    CommonInfo::decodeAwardCell(input, award);
    CommonInfo::componentAwardtoStr(award);
    GoodsCounts counts;
    Helper::decodeCommon(input, counts);
    std::map<int, awardByLv> byLevel;
    CommonInfo::decodeAwardByLv(input, byLevel);
    std::vector<int> numbers;
    CommonInfo::decodeActivityAward(input, numbers);
    std::vector<CMaterialInfo> materials;
    Helper::decodeMaterial(input, materials);

    int life = 0, force = 0, stunt = 0, magic = 0, petPercent = 0, num = 0;
    Helper::decodeStrengthenInfo(input, life, force, stunt, magic, petPercent);
    Helper::decodeTaskEndCondition(input, num);

    std::vector<std::string> pieces;
    Helper::getPetSkillInfo(input, pieces);
    Helper::split(input, ",", pieces);
    Helper::splitWithForm(input, pieces);
    // The view above spans the whole input, NULs included. This C string ends at the first NUL,
    // and the copy supplies the terminator that a view lacks.
    Helper::splitWithForm(std::string(input).c_str(), pieces);
    common_utils::split_string(input, pieces, "\"type\":");
    std::string head, tail;
    common_utils::split_string_once(input, head, tail, ".");

    for (const UnclosedCell unclosed : {UnclosedCell::Drop, UnclosedCell::Keep}) scanGoodsCells(input, unclosed);
    numberAfter(input, "id");
    reputation::decodeTitle(input);
    reputation::attributeLabels(input);
    titles::splitDescription(input);
    Skills::splitNumbers(input);
    for (const auto& [item, rate] : parseDropRates(input)) expect(rate >= 0, "a drop rate below 0");
    // Adds up the words of all segments, so that text repeated from one segment to the next is
    // caught, which a check of each alone would miss.
    std::size_t words = 0;
    for (const CWarningLabel& segment : CWarningLabel::parse(input)) words += segment.text.size();
    expect(words <= input.size(), "a coloured text has more words than it was given");
    for (const TalkPage& page : parseTalk(input)) {
        for (const std::string_view line : breakTalk(page.words)) {
            // A line must occur unbroken in the page's words, so a break that changed or lost
            // characters inside a line is caught.
            expect(line.empty() || page.words.find(line) != page.words.npos, "a talk line is not of its page");
        }
    }
}

}  // namespace oblin::fuzz
