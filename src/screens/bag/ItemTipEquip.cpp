/*
 * Describes a piece of equipment and offers what can be done with it. The lines run from name,
 * level and job through the attributes to the socketed rocks and the price. A negative grid index
 * marks a worn piece, which can be taken off or reinforced; one in the bag can be equipped or
 * sold. Each request first notes its slot or sale in the shared BagRequests.
 */
#include "screens/bag/ItemTipEquip.h"

#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "model/bag/BagEvents.h"
#include "model/bag/BagRequests.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PersonEquiplItem.h"
#include "net/NetworkManager.h"
#include "screens/common/Screens.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Color kRequirementColour{140, 208, 80};
constexpr int kHoles = 4;
constexpr int kMainHero = 0;
constexpr int kFromWorn = 1;
constexpr int kReinforceFunction = 4;

struct AttributeLine {
    EquipAttribute CEquipInfo::*attribute;
    std::string_view key;
};

// The order of the rows is the order of the lines in the tip.
constexpr AttributeLine kAttributeLines[] = {
    {&CEquipInfo::life, "BAG_ITEMTIP_TITLE_EQUIP_LIVE"},
    {&CEquipInfo::normalAttack, "BAG_ITEMTIP_TITLE_EQUIP_NA"},
    {&CEquipInfo::normalDefence, "BAG_ITEMTIP_TITLE_EQUIP_ND"},
    {&CEquipInfo::stuntAttack, "BAG_ITEMTIP_TITLE_EQUIP_SA"},
    {&CEquipInfo::stuntDefence, "BAG_ITEMTIP_TITLE_EQUIP_SD"},
    {&CEquipInfo::magicAttack, "BAG_ITEMTIP_TITLE_EQUIP_MA"},
    {&CEquipInfo::magicDefence, "BAG_ITEMTIP_TITLE_EQUIP_MD"},
};

std::string reinforceName(int level) {
    return db().first("select LV_NAME from tbl_reinforce_level_conf where LEVEL=@l", level).getText("LV_NAME");
}

// The words begin with the space, plain or hard, that the other level lines need before them; here the format
// gives it.
std::string withoutLeadingSpace(std::string_view words) {
    // A hard space is two bytes in UTF-8, so it is matched and removed as a pair; taking one byte
    // would leave broken text. Any mix of the two kinds is stripped, and words made only of spaces
    // come back empty.
    constexpr std::string_view kHardSpace = "\xC2\xA0";
    while (true) {
        if (words.starts_with(' ')) {
            words.remove_prefix(1);
        } else if (words.starts_with(kHardSpace)) {
            words.remove_prefix(kHardSpace.size());
        } else {
            return std::string(words);
        }
    }
}

}  // namespace

std::string requiredLevelWords(int level) {
    // Level 30 with the words " level" gives "30 level", with one space whatever the words began
    // with.
    return formatText("%d %s", level, withoutLeadingSpace(text("BAG_ITEMTIP_TAIL_LEVLE")));
}

std::vector<std::string> equipAttributeLines(const CEquipInfo& equip) {
    std::vector<std::string> lines;
    for (const auto& [attribute, key] : kAttributeLines) {
        // Attributes at zero or below get no line, so a piece with life 120 and nothing else gives
        // a single one.
        if (const int value = (equip.*attribute).current; value > 0)
            lines.push_back(formatText("  %s%d", text(key), value));
    }
    return lines;
}

void ItemTipEquip::initTipInfo() {
    const CEquipInfo& equip = item().equip;
    addLine(equip.name, Helper::getColorByQuality(equip.quality));
    addLine(requiredLevelWords(equip.requiredLevel), kRequirementColour, text("BAG_ITEMTIP_TITLE_USELEVEL"));
    std::string job;
    Helper::getJobLimitByOccu(equip.job, job);
    addLine(job, kRequirementColour);
    addLine(reinforceName(equip.level), kWhite, text("BAG_ITEMTIP_TITLE_EQUIP_LEVE"));
    for (std::string& line : equipAttributeLines(equip)) addLine(std::move(line), kGreen);
    // Two rocks in the piece read as 2 / 4 between the brackets.
    addLine(formatText("%s%d / %d%s", text("BAG_ITEMTIP_TITLE_LEFT_BRACKET"), static_cast<int>(equip.rocks.size()),
                       kHoles, text("BAG_ITEMTIP_TITLE_RIGHT_BRACKET")),
            kWhite, text("BAG_ITEMTIP_TITLE_EQUIP_STONE"));
    // The map goes by the rock's goods id; the holes go in order.
    std::vector<const CRockGridInfo*> holes;
    // The pointers stay good because equip refers to the tip's own item, which does not change
    // while the lines are built.
    for (const auto& [id, rock] : equip.rocks) holes.push_back(&rock);
    std::ranges::sort(holes, {}, &CRockGridInfo::index);
    for (const CRockGridInfo* hole : holes) addLine("  " + hole->rock.effectDescription, kGreen);
    addPriceLine(equip.price, kWhite);

    // The description is complete by here; a piece that cannot be operated on just gets no
    // buttons.
    if (!item().canOperate) return;
    if (item().gridIndex < 0) {
        addButton("9805011", TakeOff);
        addButton("98010116", Reinforce);
    } else {
        addButton("9805013", Equip);
        addButton("9805005", Sell);
    }
}

bool ItemTipEquip::onPressed(int tag) {
    BagRequests& requests = bagRequests();
    switch (tag) {
        case Equip:
            // The attribute screen is asked for only if it is not already open.
            if (!globals().getPlayerAttributeDialogOpened()) post(kBagEvent, NotifyData{BagEvent::ShowAttributes});
            waitForAnswer();
            globals().pushOnNewComerGuide(2);
            requests.equipGrid = wireGrid();
            // The place on the hero follows from the goods id, not from the grid.
            network().postLoadItem(wireGrid(), kMainHero, PersonEquiplItem::getPosValue(item().goodsId));
            return true;
        case TakeOff:
            waitForAnswer();
            // The same slot is kept and sent, so what is noted matches the request.
            requests.takeOffSlot = PersonEquiplItem::getPosValue(item().goodsId);
            network().postMoveItem(kFromWorn, requests.takeOffSlot, 0, 0);
            return true;
        case Sell:
            waitForAnswer();
            // The price is that of one piece, with no count to multiply by as there is for cards.
            requests.sale = {wireGrid(), item().equip.price};
            network().sellItem(wireGrid());
            return true;
        case Reinforce:
            if (!player().isFunctionOpen(kReinforceFunction)) {
                std::string warning;
                Helper::getWarningByOpenFuncID(warning, kReinforceFunction);
                Helper::showTip(warning);
                // The tip still closes when the function is locked, leaving the warning on the
                // screen.
                return true;
            }
            globals().closeAllSys();
            openScreen(screen::kReinforce);
            // False because the screens have just been closed and another opened: the caller then
            // does not call hideTip() itself.
            return false;
        // A tag that is not handled here leaves the tip open.
        default: return false;
    }
}

}  // namespace oblin
