// The game server's features. To add one, write its file and name it here.
#include "sandbox/game/Feature.h"

namespace sandbox {

Feature loginFeature();
Feature staminaFeature();
Feature sweepFeature();
Feature attributesFeature();
Feature taskFeature();
Feature functionFeature();
Feature skillFeature();
Feature sceneFeature();
Feature walkerFeature();
Feature instanceFeature();
Feature chatFeature();
Feature campFeature();
Feature teamFeature();
Feature dailyTaskFeature();
Feature clickStoneFeature();
Feature scheduleFeature();
Feature bagFeature();
Feature guildFeature();
Feature guildShopFeature();
Feature guildWarFeature();
Feature guildWarFieldFeature();
Feature guildWarDuelFeature();
Feature awardFeature();
Feature eventFeature();
Feature rankingFeature();
Feature friendFeature();
Feature titleFeature();
Feature petFeature();
Feature townDemonFeature();
Feature reputationFeature();
Feature rockFeature();
Feature forgeFeature();
Feature gemDrawFeature();
Feature mailFeature();
Feature merchantFeature();
Feature spiritFeature();
Feature pvpFeature();
Feature towerFeature();
Feature arenaFeature();

std::vector<Feature> allFeatures() {
    // Those that change a hero when they settle come before those that report on him.
    // A duel that his leaving decides takes its life on the battlefield that the scenes then take him off.
    return {
        guildWarDuelFeature(), loginFeature(),      staminaFeature(),    sweepFeature(),         awardFeature(),
        eventFeature(),        attributesFeature(), taskFeature(),       functionFeature(),      skillFeature(),
        sceneFeature(),        walkerFeature(),     instanceFeature(),   chatFeature(),          campFeature(),
        teamFeature(),         dailyTaskFeature(),  clickStoneFeature(), scheduleFeature(),      bagFeature(),
        guildFeature(),        guildShopFeature(),  guildWarFeature(),   guildWarFieldFeature(), rankingFeature(),
        friendFeature(),       titleFeature(),      petFeature(),        townDemonFeature(),     reputationFeature(),
        rockFeature(),         mailFeature(),       merchantFeature(),   spiritFeature(),        forgeFeature(),
        gemDrawFeature(),      pvpFeature(),        towerFeature(),      arenaFeature()};
}

}  // namespace sandbox
