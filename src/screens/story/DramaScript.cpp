/*
 * Loads a dialogue from the database, its lines in LISTID order and its speakers keyed by side and
 * role, and cuts texts into rows by byte count.
 */
#include "screens/story/DramaScript.h"

#include "base/Utf8.h"
#include "core/SQLiteManager.h"
#include "model/player/CPersonalInfo.h"

namespace oblin {
namespace {

// In UTF-8, 81 bytes hold 81 ASCII letters or 27 characters of three bytes.
constexpr std::size_t kFirstRowBytes = 81;
constexpr std::size_t kSecondRowBytes = 90;

// The player's own hero, who has a row for each class from here on.
constexpr int kHeroSpeaker = 100;

DramaKitKatCell loadSpeaker(int roleId) {
    const CRoleInfo* hero = roleId == kHeroSpeaker ? player().mainHero() : nullptr;
    // Occupation 0 reads row 100, 1 reads 101 and any other 102. The name is then the hero's own;
    // without a hero, row 100 gives both.
    if (hero) roleId += hero->occupation == 0 || hero->occupation == 1 ? hero->occupation : 2;
    const auto row = db().first("select * from tbl_kit_kat_conf where ID=@id", roleId);
    if (!row) return {};
    return {row.getText("RID"), hero ? hero->name : row.getText("NAME")};
}

}  // namespace

std::optional<DramaSide> DramaInfoCell::side() const {
    if (type == 1 || type == 3) return DramaSide::Left;
    if (type == 2 || type == 4) return DramaSide::Right;
    return std::nullopt;
}

DramaScript DramaScript::load(int dramaId) {
    DramaScript script;
    for (const sql::Row& row : db().query("select * from tbl_drama_info_conf where ID=@id order by LISTID", dramaId)) {
        const DramaInfoCell line{row.getInt("LISTID"), row.getInt("ROLEID"), row.getInt("TYPE"), row.getText("CONTENT"),
                                 row.getFloat("TIME")};
        script.lines.push_back(line);
        // A speaker is looked up once per side, however many lines he has.
        if (const auto side = line.side(); side && !script.speakers.contains({*side, line.roleId})) {
            script.speakers[{*side, line.roleId}] = loadSpeaker(line.roleId);
        }
    }
    return script;
}

std::array<std::string_view, 2> speechRows(std::string_view words) {
    const std::string_view first = utf8::cutToBytes(words, kFirstRowBytes);
    // The last row takes the whole rest, uncut: 200 ASCII bytes give 81 and 119. The rows are
    // views into words, which must outlive them.
    return {first, words.substr(first.size())};
}

std::array<std::string_view, 3> narrationRows(std::string_view words) {
    const auto [first, rest] = speechRows(words);
    const std::string_view second = utf8::cutToBytes(rest, kSecondRowBytes);
    return {first, second, rest.substr(second.size())};
}

}  // namespace oblin
