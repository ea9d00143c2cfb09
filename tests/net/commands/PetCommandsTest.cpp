/*
 * Checks the pet commands together with the database tables that complete their answers. The
 * server sends ids, levels and counts, and the store adds names, costs and bonuses looked up in
 * the tables, so most tests replace a table before the answer comes in. Later answers in a test
 * build on the store left by earlier ones, which makes the order of the steps matter. Card
 * exchanges are reported through different topics, depending on whether the bag dialog is open.
 */
#include "net/commands/PetCommands.h"

#include "core/GlobalManager.h"
#include "model/bag/BagEvents.h"
#include "model/city/CityTopics.h"
#include "support/net/CommandTest.h"

namespace oblin::test {
namespace {

class Pets : public CommandTest, protected PetCommands {
protected:
    Pets() {
        usePackData();
        watch(kPetListAnswered, kPetStatusChanged, kPetTrainInfoAnswered, kPetTrained, kPetStrengthened, kPetLevelledUp,
              kPetUpInfoAnswered, kPetExchangeRefusedInBag, kPetExchangeRefusedInCity, kBagEvent, kCityHudEvent);
    }

    CWarPetInfo& store = *CWarPetInfo::getInstance();
};

TEST_F(Pets, TheListIsCompletedFromTheDatabaseAndARefusalEmptiesIt) {
    EXPECT_EQ(exchange(postGetPetInfo, 4100, kNoBody,
                       "{'RES':0,'PL':[{'ID':5000002,'UNI':8,'FORCE':1,'STUNT':2,'MAGIC':3,'S':4,'WX':5},"
                       "{'ID':1,'UNI':9}]}"),
              "284:0");
    // The numbers come from the answer, whereas name, animation, stunt growth and skills come from
    // the pack data for id 5000002. Id 1 has no entry there, so that pet is kept with an empty
    // name.
    const CWarPetStruct& pet = store.pets.at(8);
    EXPECT_EQ(std::tie(pet.force, pet.stunt, pet.magic, pet.status, pet.element), std::tuple(1, 2, 3, 4, 5));
    EXPECT_EQ(std::tie(pet.name, pet.animation, pet.stuntGrowth), std::tuple("Frost Fox", "6002", 2.5F));
    EXPECT_TRUE(pet.skills.contains(240002));
    EXPECT_EQ(store.pets.at(9).name, "");

    // The status row runs before the refused list, because that refusal empties the store, unlike
    // the one for a battle pet.
    run({{[] { postChangePetStatus(PetAction::GoToBattle, 8); },
          4101,
          "{'T':4,'U':8}",
          {{"{'RES':0}", "285:0"}, {"{'RES':4104}", "285:8"}}},
         {postGetPetInfo, 4100, kNoBody, {{"{'RES':1}", "284:5"}}}});
    EXPECT_TRUE(store.pets.empty());
}

TEST_F(Pets, TrainingNotesOnlyAnElementThatChanged) {
    // The material's type picks the cost column: type 2 reads IMPROVED, giving 2 for NUM 0 and 6
    // for NUM 4. Type 4 has no column and costs 0. The row for NUM 5 is not taken over.
    replaceTable("tbl_FIVE_ATT_LOCK_init", "NUM, NORMAL, IMPROVED, ADVANCE",
                 "(0, 1, 2, 3), (4, 5, 6, 7), (5, 9, 9, 9)");
    replaceTable("tbl_FIVE_ATT_EXP_init", "LEVEL, EXP", "(1, 100), (2, 250)");
    EXPECT_EQ(exchange(postGetPetTrainInfo, 4102, kNoBody,
                       "{'RES':0,'II':[{'ID':1000001,'NUM':5,'T':2},{'ID':1,'T':4}],"
                       "'WX':[{'T':1,'EXP':10,'LVL':1},{'T':2,'EXP':20,'LVL':1}]}"),
              "286:0");
    EXPECT_EQ(store.materials.at(2), (CWarPetPropStruct{1000001, 5, 2, {{0, 2}, {4, 6}}, "1000001"}));
    EXPECT_EQ(store.materials.at(4).lockCosts, (std::map<int, int>{{0, 0}, {4, 0}}));
    // The 100 is the experience needed at level 1, taken from the table; 20 is what the element
    // has.
    EXPECT_EQ(store.elements.at(2), (CWarPetFiveAtt{2, 20, 100, 1}));

    const auto train = [this](std::string_view reply) {
        return exchange([] { postTrainPet(2, {3, 5}); }, 4103, "{'T':2,'L':[{'T':3},{'T':5}]}", reply);
    };
    // None of these three may be noted: the first repeats the stored values of element 1, the
    // second names an element that is not stored, and the third has new experience but is refused.
    // They also carry no material list, so both materials stay.
    EXPECT_EQ(train("{'RES':0,'T':1,'EXP':10,'LVL':1}"), "287:0");
    EXPECT_EQ(train("{'RES':0,'T':9,'EXP':10,'LVL':1}"), "287:0");
    EXPECT_EQ(train("{'RES':4102,'T':1,'EXP':11,'LVL':1}"), "287:26");
    EXPECT_EQ(std::tuple(store.lastTrainedElement, store.materials.size()), std::tuple(0, 2U));

    train("{'RES':0,'T':2,'EXP':5,'LVL':2,'II':[{'ID':1000001,'NUM':4,'T':2}]}");
    EXPECT_EQ(store.lastTrainedElement, 2);
    // Level 2 raises the needed experience from 100 to 250, so the table is read again after a
    // training.
    EXPECT_EQ(store.elements.at(2), (CWarPetFiveAtt{2, 5, 250, 2}));
    // A material list in the answer replaces the old one: type 4 is gone. The entry expected here
    // has no lock costs or name, unlike one from the training info.
    EXPECT_EQ(store.materials, (std::map<int, CWarPetPropStruct>{{2, {1000001, 4, 2}}}));
}

TEST_F(Pets, TheStarAfterTheTenthIsTheNextStagesFirst) {
    // Every bonus value in the first row is different, so swapped fields show up. Stunt comes
    // before magic in the bonus but after it in the row.
    replaceTable("tbl_PET_STRENGTHEN_init", "DENGJIE, XINGJI, ATT, EXP, COIN, YB",
                 R"((2, 3, '{"LIFE":23,"BASEFORCE":1,"BASEMAGIC":3,"BASESTUNT":2,"PET_PERCENT":4}', 5, 6, 7),
                    (2, 4, '{"LIFE":24,"BASEFORCE":0,"BASEMAGIC":0,"BASESTUNT":0,"PET_PERCENT":0}', 0, 0, 0),
                    (3, 0, '{"LIFE":30,"BASEFORCE":0,"BASEMAGIC":0,"BASESTUNT":0,"PET_PERCENT":0}', 8, 0, 0))");
    run({{[] { postStrengthenPet(1); },
          4106,
          "{'T':1}",
          {{"{'RES':0,'L':2,'S':3,'E':40,'AE':15,'C':2}", "288:0"},
           {"{'RES':14,'L':3}", "288:23"},
           {"{'RES':2}", "288:none"}}}});
    // Read after two refusals, one of them with 'L':3. The stage must still be 2, as a refused
    // answer changes nothing here.
    EXPECT_EQ(std::tie(store.stage, store.star, store.experience, store.addedExperience, store.strikeKind),
              std::tuple(2, 3, 40, 15, 2));
    EXPECT_EQ(std::tie(store.experienceNeeded, store.coinCost, store.yuanbaoCost), std::tuple(5, 6, 7));
    EXPECT_EQ(store.bonus, (CWarPetStrengthen{23, 1, 2, 3, 4}));
    // The costs and the bonus come from the row for the present star, 2/3, and the next bonus from
    // 2/4.
    EXPECT_EQ(store.nextBonus.life, 24);

    run({{postGetPetUpInfo, 4108, kNoBody, {{"{'RES':0,'L':2,'S':10,'E':0}", "290:0"}, {"{'RES':4101}", "290:7"}}}});
    // Star 10 has no eleventh after it, so the next bonus comes from stage 3, star 0, with life
    // 30.
    EXPECT_EQ(store.nextBonus.life, 30);
    run({{postLevelUpPet, 4107, kNoBody, {{"{'RES':0,'L':3,'S':0,'E':0}", "289:0"}, {"{'RES':4110}", "289:36"}}}});
    EXPECT_EQ(std::tie(store.bonus.life, store.experienceNeeded), std::tuple(30, 8));

    // The price depends on the stage reached above: stage 3 costs 80. It is loaded by an explicit
    // call, since the table is replaced after the last answer.
    replaceTable("tbl_PET_LEVEL_UP_init", "DENGJIE, YB", "(2, 50), (3, 80)");
    store.getWarPetLevelUpFromDB();
    EXPECT_EQ(store.levelUpCost, 80);
}

TEST_F(Pets, ACardExchangeAnswersWhereItWasMade) {
    // Follows the details posted with the bag event, which are read after both runs.
    const auto& grid = capture<BagPageItemInfo>(kBagEvent, BagEvent::PetExchanged);
    constexpr std::string_view kHatched = "{'RES':0,'ID':5000001,'GID':6,'N':2}";
    const auto trade = [] { postExchangePet(6); };
    run({{trade, 4104, "{'GID':6}", {{kHatched, "183/25"}, {"{'RES':4103}", "25:18"}, {"{'RES':1}", ""}}}});
    // With the dialog closed, success was 183/25 and a refusal went to the city's topic. From here
    // on the same request must answer on the bag's topics, 170/24 and 24. An unknown result or an
    // unreadable frame stays silent.
    globals().setPlayerBagDialogOpended(true);
    run({{trade, 4104, "{'GID':6}", {{kHatched, "170/24"}, {"{'RES':4107}", "24:36"}, {kUnreadable, ""}}}});
    EXPECT_EQ(std::tie(grid->gridIndex, grid->goodsId, grid->count), std::tuple(6, 5000001, 2));
}

}  // namespace
}  // namespace oblin::test
