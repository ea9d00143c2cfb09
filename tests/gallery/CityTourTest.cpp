// Every screen that a button of the city's HUD opens, one after the other, each shot at both sizes into the gallery.
#include "gallery/Tour.h"
#include "screens/city/FunctionRow.h"
#include "screens/common/Screens.h"
#include "support/CitySteps.h"

namespace oblin::test {
namespace {

class CityTour : public Tour {
protected:
    // A screen that its function's button opens.
    Stop byButton(
        std::string_view name, int function, const ScreenSlot& slot, std::function<void()> act = [] {}) {
        return {name, [this, function] { tapFunction(game, function); }, showsScreen(slot), std::move(act)};
    }
};

TEST_F(CityTour, EachButtonOfTheHudOpensItsScreenWhichItsCloseButtonLeaves) {
    enterCityReadyForAll();
    visit({
        byButton("bag", func::kBag, screen::kBag),
        byButton("attributes", func::kAttributes, screen::kAttributes),
        byButton("skills", func::kSkills, screen::kSkills),
        byButton("reinforce", func::kReinforce, screen::kReinforce),
        byButton("war-pets", func::kWarPets, screen::kWarPets),
        byButton("spirit-slots", func::kSpirits, screen::kSpiritSlots),
        byButton("reputation", func::kReputation, screen::kReputation),
        byButton("task-list", func::kTasks, screen::kTaskList),
        byButton("mail", func::kMail, screen::kMail),
        byButton("friends", func::kFriends, screen::kFriends),
        byButton("guild", func::kGuild, screen::kGuild),
        byButton("system-menu", func::kSystem, screen::kSystemMenu),
        byButton("award-centre", func::kAwards, screen::kAwardCentre),
        byButton("activities", func::kActivities, screen::kActivities),
        byButton("schedule", func::kSchedule, screen::kSchedule),
        byButton("rankings", func::kRankings, screen::kRankings),
        byButton("gold-runes", func::kGoldRune, screen::kGoldRune),
    });
}

}  // namespace
}  // namespace oblin::test
