/*
 * Reads which activity stands in which place from the local database, builds a tile for each, and
 * shows the details of the one chosen. A pressed tile reports its function id to the panel through
 * childDelegate, which stores it and then refreshes texts, awards and highlights from it.
 * Notifications later unlock tiles and switch their glow on or off. Entering either happens at the
 * press or is finished when the fight values have been answered, and the panel removes itself once
 * it succeeds.
 */
#include "screens/activity/ActivityUILayer.h"

#include <fmt/core.h>

#include "base/Utf8.h"
#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "model/activity/CurActivityInfo.h"
#include "model/goods/CommonInfo.h"
#include "model/goods/SQLquery.h"
#include "model/player/CPersonalInfo.h"
#include "model/player/PlayerTopics.h"
#include "net/NetworkManager.h"
#include "screens/common/CityHud.h"
#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;
using Column = SQLquery::ActivityColumn;

constexpr int kOnlinePvp = 301;
constexpr int kOfflineArena = 303;
constexpr int kGuildWar = 308;
constexpr int kNoActivity = 0;
constexpr Color kLocked{100, 100, 100};
constexpr Color kLineColor{253, 255, 191};
constexpr TextStyle kLevel = rounded(17);
constexpr TextStyle kLine = rounded(15, kLineColor);
constexpr Frames kGlow{"14001", "1400100", 0, 11};
constexpr int kGlowZ = 3;
// A limit in bytes, not characters; the cut goes through the utf8 helper.
constexpr std::size_t kMostNameBytes = 31;
constexpr Column kLineColumns[] = {Column::Desc1, Column::Desc2, Column::Desc3, Column::Desc4};
constexpr float kAwardY = 122;
constexpr float kFirstAwardX = 264;
constexpr float kAwardGap = 18;

// The currencies whose icons an activity shows as its awards, and their names.
constexpr std::pair<int, std::string_view> kCurrencyNames[] = {
    {900167, "GOODS_ID_TO_NAME_5"},       {900168, "GOODS_ID_TO_NAME_2"},       {900169, "GOODS_ID_TO_NAME_8"},
    {900170, "GOODS_ID_TO_NAME_1"},       {900171, "GOODS_ID_TO_NAME_6"},       {900173, "GOODS_ID_TO_NAME_1000000"},
    {900174, "GOODS_ID_TO_NAME_9"},       {900175, "GOODS_ID_TO_NAME_4"},       {900191, "GOODS_ID_TO_NAME_3"},
    {904105, "GOODS_ID_TO_NAME_1000001"}, {905103, "GOODS_ID_TO_NAME_1000002"}, {905104, "GOODS_ID_TO_NAME_1000003"},
    {905105, "GOODS_ID_TO_NAME_1000004"},
};

// The values are those stored in OPEN_STYLE. A number not listed here is still valid to cast and
// matches no case in levelText.
enum class OpenStyle { Level = 1, TaskAccepted = 3, TaskHandedIn = 4 };

// OPEN_PARA means two things: for Level it is the level itself, so 20 gives "Lv 20"; for the two
// task styles it is a task id, and the level comes from that task's PRE_GRADE. Any other style
// gives an empty text.
std::string levelText(int functionId) {
    const auto row = db().first("SELECT * FROM tbl_openfunc WHERE ID=@AAA", functionId);
    switch (static_cast<OpenStyle>(row.getInt("OPEN_STYLE"))) {
        case OpenStyle::Level: return fmt::format("Lv {}", row.getInt("OPEN_PARA"));
        case OpenStyle::TaskAccepted:
        case OpenStyle::TaskHandedIn: {
            const auto task =
                db().first("SELECT PRE_GRADE FROM tbl_task_basicconf WHERE ID=@AAA", row.getInt("OPEN_PARA"));
            return fmt::format("Lv {}", task.getInt("PRE_GRADE"));
        }
    }
    return {};
}

// Only these two activities have a running state here; any other id gives false, so its tile
// starts without a glow.
bool isRunning(int functionId) {
    const auto& running = CurActivityInfo::getInstance()->running;
    return (functionId == kOnlinePvp && running.has(TimedActivity::OnlinePvp)) ||
           (functionId == kGuildWar && running.has(TimedActivity::GuildWar));
}

}  // namespace

bool ActivityButtonImage::init(int functionId, bool enabled) {
    functionId_ = functionId;
    enabled_ = enabled;
    // enabled_ is read when the callback runs, so a tile unlocked later by setEnabled can be
    // highlighted without being rebuilt. The panel is told about a locked tile too, which lets its
    // details be shown. panel_ is null until setParentDelegate has been called.
    buildTile([this] {
        if (enabled_) setHighlighted(true);
        if (panel_) panel_->childDelegate(functionId_);
    });
    const auto row =
        db().first("SELECT ICON_NAME_NORMAL, ICON_NAME_SELECTED FROM tbl_openfunc WHERE ID=@AAA", functionId);
    // Stays null when the table names no picture, hence the check before the tint below.
    engine::Node* icon = nullptr;
    if (const std::string name = row.getText("ICON_NAME_NORMAL"); !name.empty()) {
        icon = place(picture(name), kIconAt).z(kAboveFrame);
    }
    place(picture("13201012"), kIconAt);
    if (const std::string name = row.getText("ICON_NAME_SELECTED"); !name.empty()) {
        place(picture(name), {124, 54}).z(kAboveFrame);
    }
    engine::Label* level = place(label(levelText(functionId), kLevel), {126, 28}).z(kAboveFrame);
    if (!enabled) {
        if (icon) icon->setTint(kLocked);
        // The suffix is appended to the level text and makes the line longer, so the font shrinks
        // with it.
        level->setFontSize(12);
        level->setText(formatText("%s%s", level->text(), text("ACTIVITY_TASK_NOT_FINISH")));
        level->setTint(kRed);
    }
    return true;
}

// The tint and the level line stay as they were built.
void ActivityButtonImage::setEnabled() {
    enabled_ = true;
    setBackdropShown(false);
}

void ActivityButtonImage::stopOrStartEffect(bool on) {
    // The old glow goes even when a new one follows, so repeated running notices don't stack
    // effects. The weak pointer is empty if the glow is already gone.
    if (glow_) glow_->removeFromParent();
    if (on) glow_ = place(loopingEffect(kGlow), middleOf(this)).z(kGlowZ).get();
}

// The order matters: the slots decide which tiles are built, and buildIcons ends by choosing an
// activity, which writes into the labels and the honour button that buildFrame makes. The
// observers are registered before the requests go out, so the answers find them.
bool ActivityUILayer::init() {
    readFunIdFromTable();
    buildFrame();
    buildIcons();
    observe(kFightAttributesAnswered, [this] { onFightValues(); });
    observe(kFunctionChanged, &ActivityUILayer::onFunctionChanged);
    observe(kActivityStateChanged, &ActivityUILayer::onActivityState);
    network().postPushUpdateFuncsProtocol();
    network().postPushActivityGetOpenState_Pvp();
    network().postPushActivityGetOpenState_FactionFighting();
    return true;
}

void ActivityUILayer::readFunIdFromTable() {
    // A place without a row keeps -1 and still gets a tile, so there are always kPlaces tiles.
    slots_.fill(-1);
    for (const sql::Row& row : db().query("SELECT * FROM tbl_activity_open_conf ")) {
        const int place = row.getInt("POSITION");
        // POSITION counts from 1: 1 fills the first slot and 8 the last, while 0 or 9 is ignored.
        // If two rows name the same place, the later one wins.
        if (place >= 1 && place <= kPlaces) slots_[place - 1] = row.getInt("FUN_ID");
    }
}

void ActivityUILayer::buildFrame() {
    setSize({679, 380});
    place(nineSlice("9905028", {679, 415}), {339, 208});
    place(picture("13201001"), {340, 411});
    place(picture("13201015"), {434, 205});
    place(button(kCloseButton), {654, 392}).onPress([this] { removeFromParent(); });

    place(picture("13201002"), {265, 359});
    time_ = place(label(text("ACTIVITY_ALLDAY"), rounded(15)), {302, 359}).anchor(kLeftMiddle);
    place(picture("13201003"), {265, 323});
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        // The lines stand 26 apart, at heights 300, 274, 248 and 222. Their number must match
        // kLineColumns, which UiReSetup reads with the same index.
        lines_[line] = place(label("", kLine), {234, 300 - 26.0f * line}).anchor(kLeftMiddle);
    }
    place(picture("13201014"), {334, 181});
    place(picture("13201004"), {265, 181});
    place(button(kDialogButton, "9805274"), {598, 54}).onPress([this] { onEnterActivity(); });
    honour_ = place(button(kDialogButton, "9805353"), {500, 54}).onPress([this] {
        // Without a city HUD no shop opens, but the panel closes all the same.
        if (CityHud* hud = cityHud()) hud->openBusinessUI(TradeKind::Honour);
        removeFromParent();
    });
    place(picture("13201013"), {110, 390});
    place(picture("13201016"), {110, 24});
    icons_ =
        place(kit::UiListBox::createWithSize({191, 354}, 0, kit::UiStyleEnum::Vertical), {110, 209}).anchor(kMiddle);
    icons_->setItemAlignment(kit::UiListBox::Alignment::Center);
}

void ActivityUILayer::buildIcons() {
    for (const int functionId : slots_) {
        auto tile = ActivityButtonImage::create(functionId, player().isFunctionOpen(functionId));
        tile->setParentDelegate(this);
        tile->stopOrStartEffect(isRunning(functionId));
        // These are plain pointers, so a tile must stay in the list for as long as the panel uses
        // it.
        tiles_.push_back(tile.get());
        icons_->addItem(tile);
    }
    // The first activity is chosen on opening only if it is open. Otherwise kNoActivity is chosen
    // and no tile is highlighted. This comes after the loop because childDelegate goes through all
    // the tiles.
    const bool firstOpen = tiles_.front()->isEnabled();
    tiles_.front()->setHighlighted(firstOpen);
    childDelegate(firstOpen ? slots_.front() : kNoActivity);
}

void ActivityUILayer::childDelegate(int functionId) {
    // Stored first, because the three steps below read chosen_ instead of taking the id.
    chosen_ = functionId;
    UiReSetup();
    clearOldAndShowNewIcons();
    cancelOtherFunctions();
}

void ActivityUILayer::UiReSetup() {
    honour_->setVisible(chosen_ == kOnlinePvp);
    // Runs each time the offline arena is chosen, not just the first time.
    if (chosen_ == kOfflineArena) globals().pushOnNewComerGuide(1);
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        lines_[line]->setText(SQLquery::getActivityStrById(chosen_, kLineColumns[line]));
    }
    time_->setText(SQLquery::getActivityStrById(chosen_, Column::OpenTime));
}

void ActivityUILayer::clearOldAndShowNewIcons() {
    // An award may already have left the scene; its weak pointer is then empty and is skipped.
    for (const auto& award : awards_) {
        if (award) award->removeFromParent();
    }
    awards_.clear();
    std::vector<int> pictures;
    CommonInfo::decodeActivityAward(SQLquery::getActivityStrById(chosen_, Column::ResId), pictures);
    // This picture is made only to be measured; each award gets a frame of its own below.
    const float frameWidth = picture("9901003")->width();
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        // With a frame 60 wide the step is 60 + 18 = 78, so the awards stand at x 264, 342, 420
        // and so on.
        const Vec2 at{(frameWidth + kAwardGap) * static_cast<float>(index) + kFirstAwardX, kAwardY};
        auto* icon =
            place(picture(Helper::getJpgPath("20000/daoju_icon/", fmt::format("{}", pictures[index]))), at).get();
        // The frame is a child of the icon and drawn behind it. Like the name below, it goes when
        // the icon is removed, so awards_ needs to keep only the icons.
        place(icon, picture("9901003"), middleOf(icon)).z(-1);
        // An award that is not in the table gets its picture and frame but no name.
        const auto name = std::ranges::find(kCurrencyNames, pictures[index], &std::pair<int, std::string_view>::first);
        if (name != std::end(kCurrencyNames)) {
            place(icon, label(utf8::cutToBytes(text(name->second), kMostNameBytes), rounded(13)), {icon->width(), 0})
                .anchor(kRightBottom);
        }
        awards_.push_back(icon);
    }
}

// Only takes highlights away. The chosen tile sets its own when pressed, so choosing a locked one
// leaves none highlighted.
void ActivityUILayer::cancelOtherFunctions() {
    for (ActivityButtonImage* tile : tiles_) {
        if (tile->functionId() != chosen_) tile->setHighlighted(false);
    }
}

// Whether it is open is asked at the press: a function may have opened while it was chosen.
void ActivityUILayer::onEnterActivity() {
    // Turns away an id that stands in no slot, such as kNoActivity after opening with a locked
    // first activity.
    const bool isSlot = std::ranges::find(slots_, chosen_) != slots_.end();
    if (!isSlot || !player().isFunctionOpen(chosen_)) return showTipOf("ACTIVITY_NOT_OPEN_YET");
    // If goTo gives false, the panel stays open, and onFightValues can still finish the entry when
    // the values arrive.
    if (goTo(shortcuts::kActivities, chosen_, &fightValues_)) removeFromParent();
}

// The answer has stored the values already; an unreadable one would only clear them.
void ActivityUILayer::onFightValues() {
    if (fightValues_.enter()) removeFromParent();
}

void ActivityUILayer::onFunctionChanged(const FunctionState* function) {
    // Only opening is handled: a tile that has been unlocked is not locked again while the panel
    // stands.
    if (!function || function->status != kFunctionOpen) return;
    for (ActivityButtonImage* tile : tiles_) {
        if (tile->functionId() == function->id) tile->setEnabled();
    }
}

void ActivityUILayer::onActivityState(const NotifyData* data) {
    if (!data) return;
    const auto* state = data->as<int>();
    if (!state) return;
    // An event other than OnlinePvp is taken for the guild war.
    const int activity = data->is(ActivityStateEvent::OnlinePvp) ? kOnlinePvp : kGuildWar;
    for (ActivityButtonImage* tile : tiles_) {
        // Any state but kActivityRunning removes the glow, including one that was set while the
        // tiles were built.
        if (tile->functionId() == activity) tile->stopOrStartEffect(*state == kActivityRunning);
    }
}

}  // namespace oblin
