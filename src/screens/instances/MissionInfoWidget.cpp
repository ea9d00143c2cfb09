/*
 * Builds an instance's card from a face picture, on which the boss head, stars, name and level are
 * laid as children. The face has to be placed first, because the later steps attach to it and take
 * their positions from it. An instance that is not open gets one fixed picture and no boss, yet
 * still shows its stars, name and level.
 */
#include "screens/instances/MissionInfoWidget.h"

#include "core/ResourcePaths.h"
#include "core/SQLiteManager.h"
#include "model/instance/CInstInfos.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr int kMostStars = 3;
constexpr float kNameWidth = 110;
constexpr TextStyle kWriting = bold(17).outlined();

enum Depth { kFace = 3, kBoss = 4, kLettering = 5 };

}  // namespace

bool MissionInfoWidget::init(const CInstInfo& instance) {
    if (instance.isOpen()) {
        setMissionImage(instance.miniMapPicture, {-61, -52});
        if (instance.bossId != 0) setBossHeadIcon(instance.bossId);
    } else {
        setMissionImage("11901005", {-65, -56});
    }
    setMissionLevel(instance.evaluation);
    setMissionInfo(instance.name, instance.levelCount);
    return true;
}

void MissionInfoWidget::setMissionImage(std::string_view name, Vec2 corner) {
    face_ = place(this, picture(name), corner).anchor(kLeftBottom).z(kFace);
}

void MissionInfoWidget::setBossHeadIcon(int bossId) {
    const std::string head =
        db().first("SELECT HEAD_ICON FROM tbl_monster_conf WHERE ID=@id", bossId).getText("HEAD_ICON");
    // An empty icon name leaves the landscape without a head.
    if (!head.empty()) place(face_, picture(kMissionIconFolder + head + ".png")).anchor(kLeftBottom).z(kBoss);
}

void MissionInfoWidget::setMissionLevel(int evaluation) {
    evaluation_ = evaluation;
    for (int star = 0; star < kMostStars; ++star) {
        // An evaluation of 2 gives the first picture to the stars at x 24 and 65, and the second
        // to the one at 106.
        place(face_, picture(star < evaluation ? "9905007" : "9905045"), {24 + 41 * star, 24}).z(kLettering);
    }
}

void MissionInfoWidget::setMissionInfo(std::string_view name, int levelNumber) {
    place(face_, label(name, kWriting), {7, 93}).anchor(kLeftMiddle).fit(kNameWidth).z(kLettering);
    place(face_, label("Lv." + std::to_string(levelNumber), kWriting), {7, 76}).anchor(kLeftMiddle).z(kLettering);
}

}  // namespace oblin
