/*
 * Plays the guild war for a test partly by touch and partly by command. The card and contest
 * helpers find widgets on screen and tap them, while `enterBattlefield` sends the two requests
 * itself and fills in the CurFacFightingInfo singleton. `clockToTheFight` and `awaitWarLives`
 * later read the entry time and countdown from that singleton, so they belong after an entry.
 */
#include "support/WarSteps.h"

#include <sstream>

#include "base/Clock.h"
#include "core/notify/Observing.h"
#include "model/goods/SQLquery.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/guildwar/GuildWar.h"
#include "model/guildwar/WarRules.h"
#include "model/player/CPersonalInfo.h"
#include "net/commands/GuildWarCommands.h"
#include "sandbox/Guild.h"
#include "screens/common/Screens.h"
#include "screens/guildwar/AuctionQueryDialog.h"
#include "screens/guildwar/FactionChoseUiLayer.h"
#include "screens/guildwar/FactionFightingPreparationFightUiLayer.h"
#include "screens/guildwar/FactionMainItemUiLayer.h"
#include "ui/animation/FrameAnimationUnit.h"
#include "ui/kit/UiListBox.h"
#include "ui/widgets/Button.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/entity/feedback/PlayerNameInfoWidget.h"

namespace oblin::test {

// The list is searched by area id, as a card's place in it need not match its area; items of
// another type are passed over.
FactionMainItemUiLayer* warCard(GameClient& client, int area) {
    const auto* lobby = client.find<FactionChoseUiLayer>();
    com::tavelin::UiListBox* list = lobby ? lobby->areas() : nullptr;
    for (int index = 0; list && index < list->getItemCount(); ++index) {
        auto* each = dynamic_cast<FactionMainItemUiLayer*>(list->getItemObjectAtIndex(index));
        if (each && each->area().areaId == area) return each;
    }
    return nullptr;
}

bool tapWarCard(GameClient& client, int area) {
    if (!warCard(client, area)) return false;
    // The card is looked up again for each measurement, so no pointer to it is held across the
    // frames that a drag runs. The right edge is the card's left edge on screen plus its width.
    const auto rightEdge = [&] { return warCard(client, area)->toWorld({}).x + FactionMainItemUiLayer::kSize.width; };
    // Each drag pulls the list 300 to the left. Four is the limit, so a list that will not scroll
    // further cannot hold the test here.
    for (int drags = 0; drags < 4 && rightEdge() > Phone::kScreen.width; ++drags) {
        client.drag({600, 240}, {300, 240});
        client.wait(0.5);
    }
    client.tap(warCard(client, area)->toWorld(FactionMainItemUiLayer::kSize.center()));
    client.settle();
    return true;
}

bool openContest(GameClient& client, int area) {
    // One already open is closed first, so that the area is seen as it stands now.
    pressContest(client, FactionFightingUiLayer_Contest::Tag::Close);
    // Closing the contest may already have led back to the lobby; the map is opened only when it
    // has not.
    if (!client.find<FactionChoseUiLayer>()) {
        openScreen(screen::kGuildWarMap);
        client.settle();
    }
    return tapWarCard(client, area) && client.find<FactionFightingUiLayer_Contest>() != nullptr;
}

Button* contestButton(GameClient& client, FactionFightingUiLayer_Contest::Tag tag) {
    auto* contest = client.find<FactionFightingUiLayer_Contest>();
    auto* found = contest ? contest->childByTag<Button>(tag) : nullptr;
    // A hidden button counts as missing, so `pressContest` reports false for it and taps nothing.
    return found && found->isVisible() ? found : nullptr;
}

bool pressContest(GameClient& client, FactionFightingUiLayer_Contest::Tag tag) {
    Button* found = contestButton(client, tag);
    if (!found) return false;
    client.tap(&found->item());
    client.settle();
    return true;
}

bool typeAmount(GameClient& client, std::string_view typed) {
    const auto* dialog = client.find<AuctionQueryDialog>();
    if (!dialog) return false;
    const Size size = AuctionQueryDialog::kSize;
    client.tap(dialog->toWorld({size.width / 2, size.height * 0.6f}));
    // Twelve deletions empty the field of up to twelve characters before the new amount is typed.
    client.backspace(12);
    client.type(typed);
    client.tap(dialog->toWorld({size.width / 2, size.height * 0.3f}));
    client.settle();
    return true;
}

// Two requests in turn, each awaited through its own event: first the entry, then the switch of
// map. The war's state is filled in between them, once the entry has been granted, and the
// battlefield scene is shown only after both have succeeded.
bool enterBattlefield(GameClient& client, int area, int side) {
    Subscriptions answers;
    std::optional<int> entered;
    std::optional<bool> switched;
    // Both observers are in place before anything is sent, so no answer can slip by. The optionals
    // tell "no answer yet" from a refusal.
    answers.observe(kGuildWarEvent, [&](const NotifyData* data) {
        if (data && data->is(GuildWarEvent::Entered)) entered = *data->as<int>();
    });
    answers.observe(kGuildWarMapSwitched, [&](const NetworkState* state) { switched = state && state->ok(); });

    GuildWarCommands::postFacFtingIntoBattle(area);
    // An entry code of 0 means granted; any other code, or no answer in time, ends the attempt
    // before the war's state or the player's maps are touched.
    if (!client.await([&] { return entered.has_value(); }) || *entered != 0) return false;
    CurFacFightingInfo& war = *CurFacFightingInfo::getInstance();
    war.inWar = true;
    war.activityEnded = false;
    war.areaId = area;
    war.side = side;
    war.returnSceneId = player().currentMapId;
    war.fightResult = GuildWarFightResult::None;
    war.collisionCountdownStarted = war.collisionsEnabled = war.kickedOut = false;

    const int city = player().currentMapId;
    const int before = player().previousMapId;
    // The switch request takes no area, so the player's maps are set before it is posted. On
    // refusal both are put back, which leaves him in the city.
    player().previousMapId = city;
    player().currentMapId = area;
    GuildWarCommands::postFacFtingSwitchScene();
    if (!client.await([&] { return switched.has_value(); }) || !*switched) {
        player().currentMapId = city;
        player().previousMapId = before;
        return false;
    }
    scenes().showScene(SceneType::GuildWarPreparation);
    return client.awaitScene(SceneType::GuildWarPreparation);
}

void faceInWar(sandbox::GuildBook& book, int area, const std::string& first, const std::string& second,
               std::initializer_list<std::pair<int, int>> fighters) {
    sandbox::WarArea& war = book.wars[area];
    war.sides = {book.named(first)->id, book.named(second)->id};
    // Sides count from 1 and the array from 0: a fighter {7, 2} joins the guild in `sides[1]`, the
    // one named second.
    for (const auto& [uid, side] : fighters)
        war.fighters.push_back({.uid = uid, .guild = war.sides[side - 1], .side = side});
}

void clockToTheFight() {
    const CurFacFightingInfo& war = *CurFacFightingInfo::getInstance();
    const int minutes = SQLquery::getFactionFightingBaseInt(war.areaId, SQLquery::BattlefieldColumn::CountDownTime);
    const WarTimeline timeline = warTimeline(war.secondsToCollisions, war.entryTime, Clock::seconds(), minutes);
    // The clock only moves forward here; when the fight has already begun it is left as it is.
    if (timeline.stage != WarStage::Fighting) Clock::advance(timeline.secondsToFight());
}

std::string describeFigure(int uid) {
    const Player* figure = entities().getEntityFromTypeAndID<Player>(EntityType::OtherPlayer, uid);
    if (!figure) return "none";
    std::ostringstream out;
    // Coordinates lose their fraction, so a figure at 120.8, 64.3 reads "120,64" and a test can
    // compare whole texts.
    out << static_cast<int>(figure->x()) << ',' << static_cast<int>(figure->y());
    if (figure->getNameInfo() && figure->getNameInfo()->firstLineInfoColor() == kRed) out << " red";
    if (figure->getFrameAnimationUnit()->opacity() < 255) out << " ghost";
    if (figure->getFightingTimeState() == 1) out << " busy";
    return out.str();
}

bool awaitWarLives(GameClient& client, FacFigUpdateLifes lives) {
    const auto shown = [&client, lives] {
        const auto* hud = client.find<FactionFightingPreparationFightUiLayer>();
        return hud && hud->shownLives() == lives;
    };
    const auto preparationLeft = [] {
        const CurFacFightingInfo& war = *CurFacFightingInfo::getInstance();
        // An entry at second 1000 with 60 seconds to go leaves 50 when the clock reads 1010. Zero
        // or less means the preparation is over.
        return static_cast<double>(war.secondsToCollisions + war.entryTime - Clock::seconds());
    };
    if (!shown() && preparationLeft() > 0) {
        // The result is dropped because running out of preparation is no failure: the `await`
        // below decides. The budget is one second longer than the time left, so that the
        // countdown's end is reached within it.
        static_cast<void>(client.waitUntil([&] { return shown() || preparationLeft() <= 0; }, preparationLeft() + 1));
    }
    return client.await(shown);
}

}  // namespace oblin::test
