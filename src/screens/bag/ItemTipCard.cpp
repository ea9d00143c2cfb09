/*
 * Describes a pet card from the material in the grid and from the pet's own records in the
 * database. Name, level, description and quality come first, then skills, growth and price, and
 * the two buttons only if the tip was made with actions. Each button sends one request for the
 * card's grid and lets the tip close.
 */
#include "screens/bag/ItemTipCard.h"

#include "core/SQLiteManager.h"
#include "model/bag/BagRequests.h"
#include "model/goods/Decoders.h"
#include "model/pets/CWarPetInfo.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Color kPriceColour{255, 153, 0};
constexpr enumWaitingTag kExchangeWait{10016};
enum Tag { kExchange = 0, kSell = 1 };

// SKILL holds the ids as one text, which is split and looked up one by one. The names follow a
// single leading space, which is all that comes back for a pet without skills.
std::string petSkillNames(int petId) {
    std::vector<std::string> skills;
    Helper::getPetSkillInfo(db().first("select SKILL from tbl_pet_init where ID=@id", petId).getText("SKILL"), skills);
    std::string names = " ";
    for (const std::string& skill : skills) {
        names += db().first("select NAME from tbl_skill_conf where ID=@id", std::atoi(skill.c_str())).getText("NAME");
    }
    return names;
}

}  // namespace

void ItemTipCard::initTipInfo() {
    const CMaterialInfo& card = item().material;
    const Color quality = Helper::getColorByQuality(card.quality);
    // Only a card of which two or more are needed shows numbers: with 3 held and 10 needed, both
    // go into the words after the name.
    addLine(card.petCount < 2 ? card.name
                              : formatText("%s %s", card.name, text("WAR_PET_TIP_TYPE", item().count, card.petCount)),
            quality);
    addLevelLine(card.level, kWhite);
    addDescription(card.description);
    std::string alias;
    Helper::getAliasByQuality(card.quality, alias);
    addLine(alias, quality, text("WAR_PET_TIP_QUALITY"));
    addLine(text("WAR_PET_TIP_FIVE_ATT"));
    addLine(petSkillNames(card.petId), quality, text("WAR_PET_TIP_SKILL"));

    // Seeded with the pet's id so that the loader has an entry to fill. If the name is still empty
    // afterwards, the three growth lines are left out.
    std::map<int, CWarPetStruct> pets{{card.petId, {.configId = card.petId}}};
    CWarPetInfo::getWarPetInfoFromDB(pets);
    if (const CWarPetStruct& pet = pets.begin()->second; !pet.name.empty()) {
        addLine(formatText("%.1f", pet.forceGrowth), kGreen, text("WAR_PET_TIP_FORCE_UP"));
        addLine(formatText("%.1f", pet.stuntGrowth), kGreen, text("WAR_PET_TIP_STUNT_UP"));
        addLine(formatText("%.1f", pet.magicGrowth), kGreen, text("WAR_PET_TIP_MAGIC_UP"));
    }
    addPriceLine(card.sellPrice, kPriceColour);
    if (!withActions_) return;
    addButton("9805493", kExchange);
    addButton("9805005", kSell);
}

bool ItemTipCard::onPressed(int tag) {
    if (tag == kExchange) {
        Helper::showWaitingByTag(kExchangeWait);
        network().postExchangePet(wireGrid());
    } else if (tag == kSell) {
        waitForServer();
        // The sale covers the whole stack, while the price line shows one card: 5 cards at 20 are
        // noted as 100. It is noted before the request goes out.
        bagRequests().sale = {wireGrid(), item().material.sellPrice * item().count};
        network().sellItem(wireGrid());
    }
    return true;
}

}  // namespace oblin
