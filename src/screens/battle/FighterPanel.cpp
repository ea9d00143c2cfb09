/*
 * Builds a panel from a table row chosen by its kind, then fills it through showPlayer() or
 * showMonster(). Both pick a head picture and meet in show(), which changes only what differs. The
 * bars are moved from outside, by showBarChange().
 */
#include "screens/battle/FighterPanel.h"

#include "base/Format.h"
#include "core/ResourcePaths.h"
#include "model/player/CPersonalInfo.h"
#include "ui/Layout.h"
#include "ui/widgets/ProgressEx.h"
#include "world/battle/MonsterSetup.h"

namespace oblin {
namespace {

struct BarLook {
    std::string_view front, trail, gloss;
    Vec2 at;
};

// `at` is the panel's middle on the screen; the other places are measured inside its frame.
struct PanelLook {
    std::string_view frame;
    Vec2 at, headAt, captionAt;
    BarLook life;
};

// By FighterPanel::Kind.
constexpr PanelLook kPanels[] = {
    {"11701007", {145, 431}, {65, 50}, {187, 68}, {"11701025", "11701020", "11701026", {187, 43}}},
    {"11701009", {672, 435}, {221, 43}, {99, 58}, {"11701020", "11701021", "11701019", {99, 36}}},
    {"11701008", {609, 428}, {285, 53}, {159, 82}, {"11701034", "11701035", "11701033", {133, 53}}},
};
constexpr BarLook kMoraleBar{"11701027", "11701028", "11701026", {179, 26}};
constexpr float kCaptionRoom = 170;
constexpr TextStyle kCaptionStyle = rounded(15);

// By occupation.
constexpr std::string_view kPlayerHeads[] = {"902150", "902148", "902149"};

// A panel's life bar, of the look of its kind.
ProgressEx* createHP(engine::Node* panel, const BarLook& look) {
    const auto full = [](std::string_view name) { return progressBar(name, {}, 100); };
    return place(panel, ProgressEx::creat(full(look.front), full(look.trail), nullptr, picture(look.gloss)), look.at);
}

// The hero's morale bar.
ProgressEx* createSP(engine::Node* panel) {
    return createHP(panel, kMoraleBar);
}

}  // namespace

// The bar is first put back to its value before the change, then given the change to play. With 70
// of 100 left after a change of -30 it starts at 70 + 30 = 100 and runs to 70. A change of 0 just
// sets it.
void showBarChange(ProgressEx& bar, int now, int full, int change) {
    constexpr float kTrailSeconds = 0.5f;
    bar.setFullValue(static_cast<float>(full));
    bar.setNowValue(static_cast<float>(now) - static_cast<float>(change));
    bar.updateValue(kTrailSeconds, static_cast<float>(change));
}

engine::Ref<FighterPanel> FighterPanel::createForHero(const DynamicEntityInfo& info) {
    auto panel = engine::create<FighterPanel>(Kind::Hero);
    // Without a main hero the head and caption stay empty, but the bars are still filled.
    if (const CRoleInfo* hero = player().mainHero()) panel->showPlayer(hero->occupation, hero->level, hero->name);
    showBarChange(panel->life(), info.life, info.maxLife, 0);
    showBarChange(panel->morale(), info.morale, info.maxMorale, 0);
    return panel;
}

bool FighterPanel::init(Kind kind) {
    const PanelLook& look = kPanels[static_cast<int>(kind)];
    // The panel takes its size from the frame, whose lower left corner is the origin for the head,
    // caption and bars.
    setSize(place(picture(look.frame)).anchor(kLeftBottom)->size());
    setAnchor(kMiddle);
    setPosition(look.at);
    headAt_ = look.headAt;
    // On the other kinds morale_ stays null, so morale() must not be called on them.
    if (kind == Kind::Hero) morale_ = createSP(this);
    life_ = createHP(this, look.life);
    caption_ = place(label("", kCaptionStyle), look.captionAt);
    return true;
}

void FighterPanel::showPlayer(int occupation, int level, std::string_view name) {
    // An occupation outside the table yields an empty head, which show() takes as no picture at
    // all.
    const bool known = occupation >= 0 && occupation < std::ssize(kPlayerHeads);
    show(known ? kPlayerHeads[occupation] : "", level, name);
}

void FighterPanel::showMonster(const DynamicEntityInfo& info) {
    show(info.fightHead.empty() ? getMonsterHeadByRoleID(info.roleId) : info.fightHead, info.level, info.name);
}

void FighterPanel::show(std::string_view head, int level, std::string_view name) {
    // Enemies are reported again at every hit, so the picture is replaced only when its name
    // changes.
    if (head != headName_) {
        headName_ = head;
        removeChildByTag(kHeadTag);
        if (!head.empty()) place(picture(kFightIconFolder + head + ".png"), headAt_, kHeadTag).z(-1);
    }
    // The name may be another player's, as he typed it.
    setShrunkPlayerText(*caption_, formatText("LV%d  %s", level, name), kCaptionStyle, kCaptionRoom);
}

}  // namespace oblin
