/*
 * Finds the names of a map's pictures in the database and stacks the pictures as parallax layers.
 * The ground strips are laid out first, because their total extent decides how fast each far
 * picture scrolls. The ground node is kept afterwards, so that a shake can move it while the far
 * pictures stay still.
 */
#include "world/map/MapScenery.h"

#include "base/CommonUtils.h"
#include "core/ResourcePaths.h"
#include "core/SQLiteManager.h"
#include "engine/action/Actions.h"
#include "engine/draw/Sprite.h"
#include "ui/layout/Pictures.h"
#include "ui/layout/Place.h"

namespace oblin {
namespace {

constexpr int kFarZ = -3;
constexpr int kGroundZ = -1;
// The far pictures start this much below two thirds of the window, so that the ground covers their edge.
constexpr float kHorizonOverlap = 35;

// The tables differ in name and key column but share the two picture columns, so one reader serves
// them all. A type without a table, such as None, gives an empty query.
std::string_view pictureQuery(MapType type) {
    switch (type) {
        case MapType::City: return "SELECT MID_RES,BG_RES FROM tbl_city WHERE ID=@id";
        case MapType::Prologue:
        case MapType::Level:
        case MapType::OfflineArena:
        case MapType::ClimbingTower: return "SELECT MID_RES,BG_RES FROM tbl_level WHERE ID=@id";
        case MapType::TownDemon: return "SELECT MID_RES,BG_RES FROM tbl_town_demon_conf WHERE SID=@id";
        case MapType::TeamScene: return "SELECT MID_RES,BG_RES FROM tbl_PVEscenes_conf WHERE ID=@id";
        default: return {};
    }
}

MapPictures picturesOf(const sql::Row& row) {
    MapPictures pictures;
    if (!row) return pictures;
    Helper::splitWithForm(row.getText("MID_RES"), pictures.ground);
    Helper::splitWithForm(row.getText("BG_RES"), pictures.far);
    return pictures;
}

// How fast a picture must scroll to use up its spare length just as the map does. A map that cannot scroll has none.
float scrollRatio(float pictureSpare, float mapSpare) {
    // In a window 960 wide, a map of 2880 and a picture of 1440 give 480 / 1920 = 0.25.
    return mapSpare == 0 ? 0 : pictureSpare / mapSpare;
}

}  // namespace

MapPictures MapPictures::ofMap(MapType type, int id) {
    const std::string_view query = pictureQuery(type);
    return query.empty() ? MapPictures{} : picturesOf(db().first(query, id));
}

MapPictures MapPictures::ofStage(MapType type, int instanceId, int stage) {
    if (type != MapType::Level && type != MapType::TownDemon && type != MapType::ClimbingTower) return {};
    // The caller counts stages from 0 and the table from 1, so stage 0 reads LEVEL_ID 1.
    return picturesOf(
        db().first("SELECT * FROM tbl_pass_config WHERE ID=@id AND LEVEL_ID = @LEVEL_ID", instanceId, stage + 1));
}

bool MapScenery::init(const MapPictures& pictures, Size window) {
    const auto ground = engine::create<Node>();
    ground_ = ground;
    for (const std::string& name : pictures.ground) {
        // Strips 1000 and 800 wide stand at x 0 and 1000 and make an extent of 1800. The height is
        // that of the last strip.
        const Node* strip = place(ground_, picture(kMapFolder + name), {extent_.width, 0}).anchor(kLeftBottom);
        extent_ = {extent_.width + strip->width(), strip->height()};
    }
    for (const std::string& name : pictures.far) {
        const auto strip = picture(kMapFolder + name);
        strip->setAnchor(kLeftBottom);
        // Upwards, a far picture has about a third of the window to fill, so its spare height is
        // measured against that third.
        const Vec2 ratio{scrollRatio(strip->width() - window.width, extent_.width - window.width),
                         scrollRatio(strip->height() - window.height / 3, extent_.height - window.height)};
        addLayer(strip, kFarZ, ratio, {0, 2 * window.height / 3 - kHorizonOverlap});
    }
    addLayer(ground, kGroundZ, {1, 1}, {});
    return true;
}

void MapScenery::shake(std::span<const float> amplitudes, std::span<const float> durations) {
    std::vector<engine::ActionPtr> steps;
    for (std::size_t i = 0; i < std::min(amplitudes.size(), durations.size()); ++i) {
        // Ground that an earlier shake left low goes up instead, so that it cannot sink out of sight.
        const float dip = ground_->y() < -amplitudes[i] ? amplitudes[i] : -amplitudes[i];
        // The return goes to the origin, so an offset left by a broken-off shake is gone after the
        // first pair. From -20 with an amplitude of 14 the ground rises to -6 and then to 0.
        steps.push_back(act::sineOut(act::moveBy(durations[i], {0, dip})));
        steps.push_back(act::sineIn(act::moveTo(durations[i], {})));
    }
    // Without a single pair, a shake under way goes on undisturbed.
    if (steps.empty()) return;
    ground_->stopAllActions();
    ground_->run(act::sequence(std::move(steps)));
}

}  // namespace oblin
