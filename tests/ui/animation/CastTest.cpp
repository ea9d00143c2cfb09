// A fight is driven by the events in the sample pack's packages: one that is missing leaves a fighter stuck.
#include "base/Text.h"
#include "core/SQLiteManager.h"
#include "engine/draw/ColorLayer.h"
#include "engine/io/Files.h"
#include "engine/scene/Stage.h"
#include "ui/animation/Packages.h"

namespace oblin::test {
namespace {

// Values of callbackID: kHit and kFinisher carry a hit box, kBind, kWave and kShot send out the
// sequence named in unitName, kSound names a sound file, and kEnd has to be the last event of a
// sequence that ends.
enum Event { kEnd = 1, kHit = 2, kBind = 4, kFinisher = 20, kWave = 40, kShot = 41, kSound = 50 };

class Cast : public PackTest {
protected:
    static std::vector<std::string> column(std::string_view query) {
        std::vector<std::string> values;
        for (const sql::Row& row : db().query(query)) values.push_back(row.getText(0));
        // A query without rows would let the loops over its result pass with nothing checked, so
        // it fails the test.
        EXPECT_FALSE(values.empty()) << query;
        return values;
    }

    // Gives nothing both for a package that does not load and for one without the sequence.
    static std::optional<FrameAnimSequenceInfo> find(const std::string& package, std::string_view name) {
        const auto unit = engine::create<FrameAnimationUnit>(kFigureFolder, package);
        FrameAnimSequenceInfo info;
        return unit && unit->getFrameAnimSequenceInfo(name, info) ? std::optional(info) : std::nullopt;
    }

    static bool ends(const FrameAnimSequenceInfo& info) {
        // The empty list is tested first, as back() needs at least one element.
        return !info.subSeqs.empty() && info.subSeqs.back().callbackID == kEnd;
    }

    // The hits of a sequence and of what it sends out. All that its events name must exist.
    static int countHits(const std::string& package, const FrameAnimSequenceInfo& info) {
        int hits = 0;
        for (const FrmAnmSubSeqInfo& event : info.subSeqs) {
            const int kind = event.callbackID;
            if (kind == kHit || kind == kFinisher) {
                // A hit counts only with a box that has both width and height.
                hits += event.w > 0 && event.h > 0;
            } else if (kind == kSound) {
                EXPECT_TRUE(engine::files().exists(kSoundFolder + event.unitName + ".ogg")) << event.unitName;
            } else if (kind == kBind || kind == kWave || kind == kShot) {
                auto sent = find(package, event.unitName);
                // What an event sends out may lie in a second package with _1 after its name. The
                // recursion passes on the first name, so deeper events search both packages in the
                // same order.
                if (!sent) sent = find(package + "_1", event.unitName);
                EXPECT_TRUE(sent) << event.unitName;
                if (sent) hits += countHits(package, *sent);
            }
        }
        return hits;
    }

    const std::vector<std::string> fighters =
        column("VALUES ('10'), ('20'), ('30') UNION ALL SELECT DISTINCT RID FROM tbl_monster_conf");
    const std::vector<std::string> others =
        column("SELECT ANIM_ID FROM tbl_npc WHERE TYPE < 20 UNION SELECT RID FROM tbl_pet_init");
};

TEST_F(Cast, EveryFighterHasItsLoopsAndItsReactionsEnd) {
    for (const std::string& package : fighters) {
        for (const std::string_view name : {"100", "101", "115", "105", "107", "108"}) {
            SCOPED_TRACE(fmt::format("{} {}", package, name));
            const auto info = find(package, name);
            ASSERT_TRUE(info);
            // 100, 101 and 115 loop and so have repeatTime 0; 105 and 108 end with kEnd; 107 does
            // neither. None of the six may hit anybody.
            EXPECT_EQ(ends(*info), name == "105" || name == "108");
            EXPECT_EQ(info->repeatTime == 0, name == "100" || name == "101" || name == "115");
            EXPECT_EQ(countHits(package, *info), 0);
        }
    }
}

TEST_F(Cast, EverySkillThatSomebodyKnowsHitsAndEnds) {
    // Brings the skills of roles, monsters and pets into one form, ids parted by commas; pets have
    // # between theirs. DropEmpty below skips the gaps that an empty column leaves.
    const auto lists = column(
        "SELECT pugong || ',' || juegong FROM tbl_role_conf UNION SELECT pugong || ',' || juegong FROM "
        "tbl_monster_conf UNION SELECT replace(SKILL, '#', ',') FROM tbl_pet_init");
    for (const std::string& list : lists) {
        for (const std::string& id : splitText(list, ",", Pieces::DropEmpty)) {
            SCOPED_TRACE(id);
            sql::Query row = db().query("SELECT SRC_ID, SKILL_ANM_NAME FROM tbl_skill_conf WHERE ID=@id", toInt(id));
            ASSERT_TRUE(row.next());
            const auto info = find(row.getText(0), row.getText(1));
            ASSERT_TRUE(info);
            EXPECT_TRUE(ends(*info));
            EXPECT_GT(countHits(row.getText(0), *info), 0);
            // A skill cannot replay a sequence that is still running, so one with several passes must loop.
            EXPECT_EQ(info->repeatTime == 0, info->skillRepeatTime > 1);
        }
    }
}

TEST_F(Cast, EveryPortraitAndIconThatARowNamesIsThere) {
    for (const std::string& file : column(R"(
            SELECT 'fight_icon/' || FIGHT_HEAD_ICON || '.png' FROM tbl_monster_conf UNION
            SELECT 'mission_icon/' || HEAD_ICON || '.png' FROM tbl_monster_conf UNION
            SELECT 'fight_icon/' || HEAD_ICON || '.png' FROM tbl_pet_init UNION
            SELECT 'npc_icon/' || HEAD_ID || '.png' FROM tbl_npc WHERE TYPE < 20 UNION
            SELECT 'drama_icon/' || RID || '.png' FROM tbl_kit_kat_conf UNION
            SELECT 'skill_icon/' || ICON_ID || '_1.png' FROM tbl_skill_conf WHERE ID > 200000 UNION
            SELECT 'skill_icon/' || ICON_ID || '.jpg' FROM tbl_passive_skill_conf)")) {
        EXPECT_TRUE(engine::files().exists(kInterfaceFolder + file)) << file;
    }
}

TEST_F(Cast, AllStandOnTheirFeet) {
    game.show(engine::create<engine::ColorLayer>(Color{92, 124, 84}));
    int place = 0;
    for (const auto& group : {fighters, others}) {
        for (const std::string& package : group) {
            // Seven stand in a row, 112 apart, and each row is 155 lower in y: the ninth package
            // has place 8, so column 1 and row 1, and stands at 182, 165. The place runs on from
            // the fighters to the others, so both groups share one grid.
            const Vec2 ground{70 + place % 7 * 112, 320 - place / 7 * 155};
            ++place;
            FrameAnimationUnit* unit = game.show(engine::create<FrameAnimationUnit>(kFigureFolder, package), ground);
            ASSERT_TRUE(unit && unit->playAnimation("100", false)) << package;
            EXPECT_NEAR(unit->getColoredRect().y, ground.y, 20) << package;
            EXPECT_NEAR(unit->getColoredRect().center().x, ground.x, 40) << package;
        }
    }
    game.screenshot("cast");
}

TEST_F(Cast, TheHitSparkEndsAtIndexOneEvenInALongFrame) {
    const auto source = engine::create<FrameAnimationUnit>(kEffectFolder, "801");
    for (const bool longFrame : {false, true}) {
        Listener* spark = game.show(engine::create<Listener>());
        ASSERT_TRUE(source->cloneTo(spark));
        spark->playAnimation("801", false);
        // One step of 3 seconds against a second of ordinary frames: either way the spark must
        // hear index 1 once and nothing else.
        longFrame ? engine::Stage::instance().step(3) : game.wait(1);
        EXPECT_EQ(spark->heard, std::vector{1}) << longFrame;
    }
}

}  // namespace
}  // namespace oblin::test
