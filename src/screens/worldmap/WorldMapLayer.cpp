/*
 * Shows the map in two steps: the picture and close button stand at once, and the cities follow
 * with the server's answer. open() makes the layer, which puts itself on the running scene, and
 * then sends the request. The answer's handler goes through the shared city list and draws the
 * shown cities from their rows in tbl_city.
 */
#include "screens/worldmap/WorldMapLayer.h"

#include "base/Text.h"
#include "core/SQLiteManager.h"
#include "engine/scene/Stage.h"
#include "model/city/CWorldList.h"
#include "model/login/LoginTopics.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr int kAboveHud = 20;

using Pair = std::array<std::string, 2>;

// Nothing unless the text is "a,b".
std::optional<Pair> pairOf(std::string_view column) {
    const std::vector<std::string> parts = splitText(column, ",", Pieces::DropEmptyLast);
    if (parts.size() != 2) return std::nullopt;
    return Pair{parts[0], parts[1]};
}

Vec2 pointOf(const Pair& pair) {
    return {toFloat(pair[0]), toFloat(pair[1])};
}

// The answer builds the other city, and this map goes with the old one.
void travelTo(int cityId) {
    if (cityId != player().currentMapId) network().postEnterMap(cityId);
}

}  // namespace

engine::Ref<WorldMapLayer> WorldMapLayer::open() {
    const auto map = create({}, "20000/10601001.jpg");
    map->createCloseButton({760, 455}, kBackButton);
    map->postGetWorldInfo();
    return map;
}

engine::Ref<WorldMapLayer> WorldMapLayer::create(Vec2 corner, std::string_view pictureFile) {
    const auto map = engine::create<WorldMapLayer>(corner, pictureFile);
    oblin::place(engine::Stage::instance().runningScene(), map).z(kAboveHud);
    return map;
}

bool WorldMapLayer::init(Vec2 corner, std::string_view pictureFile) {
    place(picture(pictureFile), corner).anchor(kLeftBottom).z(-1);
    // Observed here, before open() sends its request, so that the answer cannot come unheard.
    observe(kWorldInfoAnswered, &WorldMapLayer::onWorldInfoAnswered);
    // The map would cover the HUD's offer of a new login.
    observe(kConnectionLost, [this] { removeFromParent(); });
    return true;
}

void WorldMapLayer::createCloseButton(Vec2 at, const ButtonLook& look) {
    // Removes the map directly, so the click, guide step and notification of menuCloseCallback do
    // not happen.
    place(button(look), at).onPress([this] { removeFromParent(); });
}

void WorldMapLayer::postGetWorldInfo() {
    network().postGetWorldInfo();
}

void WorldMapLayer::onWorldInfoAnswered(const NetworkState* state) {
    if (!state || !state->ok()) return;
    // The cities come from the shared list, not from the state, so the list must be filled before
    // this topic is posted.
    for (const auto& [cityId, city] : CWorldList::getInstance()->cities) {
        if (city.shown) addCity(cityId);
    }
}

void WorldMapLayer::addCity(int cityId) {
    const auto row = db().first("select MINMAP_RES, MINMAP_POS, CITY_POS from tbl_city where ID=@id", cityId);
    if (!row) return;
    const auto pictures = pairOf(row.getText("MINMAP_RES"));
    const auto drawingAt = pairOf(row.getText("MINMAP_POS"));
    const auto buttonAt = pairOf(row.getText("CITY_POS"));
    // All three columns are checked before anything is placed, so a city with a bad one is left
    // out whole.
    if (!pictures || !drawingAt || !buttonAt) return;

    const auto& [drawing, namePlate] = *pictures;
    place(picture(drawing), pointOf(*drawingAt));
    // Only the name plate takes presses. The id is captured by value, since the button outlives
    // this call.
    place(scaleButton(namePlate), pointOf(*buttonAt), cityId).onPress([cityId] { travelTo(cityId); });
}

void WorldMapLayer::onDispose() {
    CWorldList::releaseInstance();
}

}  // namespace oblin
