#include "support/WarSteps.h"

#include <sstream>

#include "core/notify/Observing.h"
#include "model/guildwar/CurFacFightingInfo.h"
#include "model/guildwar/GuildWar.h"
#include "model/player/CPersonalInfo.h"
#include "net/commands/GuildWarCommands.h"
#include "ui/animation/FrameAnimationUnit.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Player.h"
#include "world/entity/feedback/PlayerNameInfoWidget.h"

namespace oblin::test {

bool enterBattlefield(GameClient& client, int area, int side) {
    Subscriptions answers;
    std::optional<int> entered;
    std::optional<bool> switched;
    answers.observe(kGuildWarEvent, [&](const NotifyData* data) {
        if (data && data->is(GuildWarEvent::Entered)) entered = *data->as<int>();
    });
    answers.observe(kGuildWarMapSwitched, [&](const NetworkState* state) { switched = state && state->ok(); });

    GuildWarCommands::postFacFtingIntoBattle(area);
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

std::string describeFigure(int uid) {
    const Player* figure = entities().getEntityFromTypeAndID<Player>(EntityType::OtherPlayer, uid);
    if (!figure) return "none";
    std::ostringstream out;
    out << static_cast<int>(figure->x()) << ',' << static_cast<int>(figure->y());
    if (figure->getNameInfo() && figure->getNameInfo()->firstLineInfoColor() == kRed) out << " red";
    if (figure->getFrameAnimationUnit()->opacity() < 255) out << " ghost";
    if (figure->getFightingTimeState() == 1) out << " busy";
    return out.str();
}

}  // namespace oblin::test
