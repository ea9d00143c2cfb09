/*
 * Turns the server's descriptions of fighters into the game's own structs. Monsters are read by
 * readMonsterValues, and getMonsterList completes them from the database and sorts them into the
 * waves of CurInstInfo. Another player's hero is built by readRival, with readSkillIds to list the
 * skills separately. The reading mode is fixed for monsters, while the caller chooses it for a
 * rival.
 */
#include "net/commands/FighterReaders.h"

#include "core/SQLiteManager.h"
#include "model/entity/DynamicEntityInfo.h"
#include "model/instance/CurInstInfo.h"
#include "net/commands/AwardReaders.h"

namespace oblin {

// Each table pairs a key with the member it fills, so a new value needs only a new row. The
// ratings have their own table because they are doubles.
void readMonsterValues(const Fields& fields, MonsterValues& monster) {
    readNumbers<int>(fields, Reading::Strict,
                     {{"ID", monster.id},
                      {"X", monster.x},
                      {"Y", monster.y},
                      {"LEVEL", monster.level},
                      {"LIFE", monster.life},
                      {"N_ATK", monster.attack.normal},
                      {"N_DEF", monster.defence.normal},
                      {"S_ATK", monster.attack.stunt},
                      {"S_DEF", monster.defence.stunt},
                      {"M_ATK", monster.attack.magic},
                      {"M_DEF", monster.defence.magic},
                      {"INDEX", monster.waveIndex},
                      {"SPEED", monster.speed},
                      {"IF", monster.fly},
                      {"IDA", monster.isHit},
                      {"IJ", monster.stiffness},
                      {"ITK", monster.floating},
                      {"IT", monster.knockBack},
                      {"SJ", monster.stagger},
                      {"TY", monster.type}});

    Ratings<double>& ratings = monster.ratings;
    readNumbers<double>(fields, Reading::Strict,
                        {{"ANTI_OB", ratings.antiCrit},
                         {"OUTBREAK", ratings.crit},
                         {"TOUGH", ratings.toughness},
                         {"HIT", ratings.hit},
                         {"DODGE", ratings.dodge},
                         {"RESIST", ratings.resist},
                         {"PIERCE", ratings.pierce},
                         {"BISHA", ratings.critDamage},
                         {"ADDHURT", ratings.hurtAdd},
                         {"DECHURT", ratings.hurtReduce}});

    for (const Fields& skill : fields.getArrayField("SK")) {
        // Starts at 0 for each skill, so one without a usable "FAT" is entered with 0 and does not
        // inherit the factor of the skill before it.
        float factor = 0;
        skill.take("FAT", factor);
        monster.skillFactors.emplace(skill.strictInt("ID"), factor);
    }
    monster.awards = readList(fields, "AWARD", [](const Fields& award) {
        // An award without a type gets -1. Its goods are reduced to their counts by countsOf.
        return CAwardInfo{award.strictInt("type", -1), countsOf(readGoods(award, "info"))};
    });
}

void getMonsterList(const Fields& reply, std::string_view path) {
    CurInstInfo& instance = *CurInstInfo::getInstance();
    // Clears before reading, so an empty array leaves no waves from the fight before.
    instance.clear();
    for (const Fields& entry : reply.getArrayField(path)) {
        CMonsterSingle monster;
        readMonsterValues(entry, monster);
        entry.take("PA", monster.knockDownThreshold);

        // Runs one query per monster and needs the id that readMonsterValues has just filled in.
        const auto row = db().first("select RID,NAME from tbl_monster_conf where ID=@id", monster.id);
        monster.resourceName = row.getText("RID");
        monster.name = row.getText("NAME");
        // The wave index from "INDEX" decides where the monster goes, so it has to be read before
        // this call.
        instance.add(monster.waveIndex, monster);
    }
}

DynamicEntityInfo readRival(const Fields& fields, Reading reading) {
    DynamicEntityInfo rival;
    readNumbers<int>(fields, reading,
                     {{"ID", rival.roleId},
                      {"SEX", rival.sex},
                      {"LV", rival.level},
                      {"OCCU", rival.occupation},
                      {"MOR", rival.moraleGrade},
                      {"EXP", rival.experience},
                      {"FO", rival.force},
                      {"ST", rival.stunt},
                      {"MC", rival.magic},
                      {"LF", rival.maxLife},
                      {"FP", rival.fightPower}});
    // The reply gives only the full life, so the rival starts unhurt: an "LF" of 500 makes both
    // values 500. This has to follow the table that reads "LF".
    rival.life = rival.maxLife;
    rival.name = fields.getStringField("NM");
    readFighterStats(fields, reading, rival);
    return rival;
}

// Keeps the order of the array and any duplicates; an element whose "ID" cannot be taken is left
// out, not entered as 0.
std::vector<int> readSkillIds(const Fields& fields) {
    std::vector<int> ids;
    for (const Fields& skill : fields.getArrayField("SK")) {
        if (int id = 0; skill.take("ID", id)) ids.push_back(id);
    }
    return ids;
}

}  // namespace oblin
