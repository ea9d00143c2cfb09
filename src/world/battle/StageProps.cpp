/*
 * Strews a stage's supplies by chance, and covers a layer with a black sheet that falls apart into
 * tiles before the caller is told to go on.
 */
#include "world/battle/StageProps.h"

#include "base/Chance.h"
#include "engine/action/Actions.h"
#include "engine/draw/ColorLayer.h"
#include "engine/draw/DrawActions.h"
#include "world/battle/PassConfigData.h"
#include "world/entity/EntityManager.h"
#include "world/entity/Supplement.h"

namespace oblin {
namespace {

constexpr int kCurtainZ = 99999;
constexpr float kSeconds = 2;
constexpr float kPause = 0.5f;

engine::ActionPtr breakUp(Size window) {
    constexpr int kWaveRows = 12;
    if (Chance::next() % 2 == 1) return act::turnOffTiles(kSeconds, 48, 32, 25);
    // The column count follows the window's shape, so the tiles come out about square: 960 by 640
    // gives 1.5 * 12 = 18 columns to 12 rows.
    return act::shrinkTiles(kSeconds, static_cast<int>(window.width / window.height * kWaveRows), kWaveRows);
}

}  // namespace

void scatterSupplies(engine::Node& layer, const PassConfigData& stage) {
    for (const auto& [supplyId, position] : stage.supplies) {
        // The rate is a percentage, drawn anew for each supply: at a rate of 30, a draw of 29
        // places it and a draw of 30 skips it.
        if (Chance::below(100) >= stage.supplyRate) continue;
        const auto supply = Supplement::create(supplyId, position);
        if (!supply) continue;
        supply->initAutomaticID();
        entities().registerEntity(EntityType::Supply, supply);
        layer.addChild(supply);
    }
}

void raiseStageCurtain(engine::Node& layer, std::function<void()> done) {
    engine::Node* curtain = layer.addChild(engine::create<engine::ColorLayer>(kBlack), kCurtainZ);
    // The steps run in order, so `done` is called while the curtain is still a child of the layer;
    // it is removed only after that.
    curtain->run(
        act::sequence({breakUp(curtain->size()), act::delay(kPause), act::call(std::move(done)), act::removeSelf()}));
}

}  // namespace oblin
