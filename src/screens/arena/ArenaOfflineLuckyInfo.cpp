/*
 * Shows the lucky ranks in a dialog over the lobby: the previous ones with names on the left, the
 * current ones on the right. init builds the frame, the heads and two empty lists, then subscribes
 * and asks the server; the single answer fills both lists. The panel works by itself after that,
 * and closing it posts the topic on which the lobby turns its touches on again.
 */
#include "screens/arena/ArenaOfflineLuckyInfo.h"

#include "engine/scene/Stage.h"
#include "model/arena/ArenaOffline.h"
#include "net/NetworkManager.h"
#include "screens/arena/LuckyListBoxWidget.h"
#include "ui/Layout.h"
#include "ui/UiTopics.h"

namespace oblin {
namespace {

using Tag = ArenaOfflineLuckyInfo::Tag;

constexpr TextStyle kHeadingStyle = rounded(15, kYellow);
constexpr TextStyle kTipStyle = regular(12);
constexpr float kHeadsY = 315;
constexpr float kHeadingY = 346;
constexpr float kBlockY = 245;
constexpr float kListY = 220;
constexpr float kTipX = 24;
constexpr float kFirstTipY = 131;
constexpr float kTipGap = 10;
constexpr float kRowHeight = 37.25f;
constexpr int kRowsPerPage = 5;
constexpr float kViewHeight = 298;
constexpr float kListHeight = 147;
constexpr float kPanelDrop = 16;

}  // namespace

bool ArenaOfflineLuckyInfo::init() {
    // The lists must exist before the answer is handled, and the observer must stand before the
    // request is sent.
    uiSetup();
    observe(kArenaLuckyRanks, &ArenaOfflineLuckyInfo::notifyCenterCallBack);
    network().postArenaLuckyInfo();
    return true;
}

void ArenaOfflineLuckyInfo::uiSetup() {
    // The dialog's close button gets this panel's own tag, by which onButtondown recognises it.
    createDialogWithCloseBtn(kSize, "9805417")->setTag(Tag::Close);
    if (auto* back = childByTag(kBackgroundTag)) back->setTag(Tag::Background);
    const Size window = engine::Stage::instance().designSize();
    // Centred on the design size, then lowered by 16. The lobby's openOver places the panel at
    // this same position.
    setPosition({(window.width - kSize.width) / 2, (window.height - kSize.height) / 2 - kPanelDrop});

    // The x of each head is measured in the panel, not in its block: the left block spans 13 to
    // 265 and holds heads at 47, 141 and 226, the right one spans 271 to 483.
    addBlock({139, kBlockY}, {252, 207}, "ARENA_OFFLINE_LUCKY_PREVIOUS_RANK",
             {{"ARENA_OFFLINE_LUCKY_RANK", 47}, {"ARENA_OFFLINE_LUCKY_NAME", 141}, {"ARENA_OFFLINE_LUCKY_GOLD", 226}});
    addBlock({377, kBlockY}, {212, 207}, "ARENA_OFFLINE_LUCKY_CURRENT_RANK",
             {{"ARENA_OFFLINE_LUCKY_RANK", 311}, {"ARENA_OFFLINE_LUCKY_GOLD", 439}});

    float tipY = kFirstTipY;
    for (std::string_view key :
         {"ARENA_OFFLINE_LUCKY_TIP_FIRST", "ARENA_OFFLINE_LUCKY_TIP_SECOND", "ARENA_OFFLINE_LUCKY_TIP_THIRD"}) {
        const engine::Node* tip = place(label(text(key), kTipStyle), {kTipX, tipY}).anchor(kLeftMiddle);
        // Each step follows the height of the tip just placed: one 14 high at 131 puts the next at
        // 131 - 24 = 107.
        tipY -= tip->height() + kTipGap;
    }
    place(button(kDialogButton, kOkCaption), {249, 48}, Tag::Ok);

    previous_ = addList({243, kListHeight}, {131, kListY});
    current_ = addList({208, kListHeight}, {377, kListY});
}

void ArenaOfflineLuckyInfo::addBlock(Vec2 centre, Size size, std::string_view heading,
                                     std::initializer_list<std::pair<std::string_view, float>> heads) {
    place(nineSlice("9905035", size), centre);
    engine::Node* plate = place(picture("11501016"), {centre.x, kHeadingY});
    place(plate, label(text(heading), kHeadingStyle), middleOf(plate));
    for (const auto& [key, x] : heads) place(label(text(key), kHeadingStyle), {x, kHeadsY});
}

// Both lists carry the same tag, so they are told apart by the pointers previous_ and current_,
// not by a search for the tag.
kit::UiListBox* ArenaOfflineLuckyInfo::addList(Size size, Vec2 at) {
    kit::UiListBox* list =
        place(kit::UiListBox::createWithSize(size, 0, kit::UiStyleEnum::Vertical), at, Tag::List).z(1);
    list->setItemAlignment(kit::UiListBox::Alignment::Center);
    list->setTouchMoveDelegate(this, kRowHeight, kRowsPerPage, kViewHeight, 0, 1);
    return list;
}

void ArenaOfflineLuckyInfo::onButtondown(engine::Node* button) {
    const int tag = button->tag();
    if (tag == static_cast<int>(Tag::Ok) || tag == static_cast<int>(Tag::Close)) close();
}

// The topic is posted while the panel is still in place; removal comes last because it may release
// the panel.
void ArenaOfflineLuckyInfo::close() {
    post(kPanelCloseButtonPressed);
    stopAllActions();
    removeFromParent();
}

void ArenaOfflineLuckyInfo::notifyCenterCallBack(const NotifyData* event) {
    if (!event || event->type<ArenaEvent>() != ArenaEvent::LuckyRanks) return;
    const auto* info = event->as<ArenaLuckyInfo>();
    if (!info) return;
    addPrevLuckyWidgetToListBox(*info);
    addCurLuckyWidgetToListBox(*info);
}

// Rows are added in the order of the answer, and a result other than 0 leaves the list as it was.
// A rank without a name shows a dash, so its column is not blank.
bool ArenaOfflineLuckyInfo::addPrevLuckyWidgetToListBox(const ArenaLuckyInfo& info) {
    if (info.result != 0 || !previous_) return false;
    for (const ArenaPrevLuckyInfo& entry : info.previous) {
        auto row = LuckyListBoxPrevWidget::creatList(LuckyListBoxPrevWidget::kSize);
        row->setTTF_Rank(std::to_string(entry.rank));
        row->setTTF_Name(entry.name.empty() ? "-" : entry.name);
        row->setTTF_Gold(std::to_string(entry.value));
        previous_->addItem(row);
    }
    return true;
}

// Fills rank and gold only, to match the two heads of the right block.
bool ArenaOfflineLuckyInfo::addCurLuckyWidgetToListBox(const ArenaLuckyInfo& info) {
    if (info.result != 0 || !current_) return false;
    for (const ArenaCurLuckyInfo& entry : info.current) {
        auto row = LuckyListBoxCurWidget::creatList(LuckyListBoxCurWidget::kSize);
        row->setTTF_Rank(std::to_string(entry.rank));
        row->setTTF_Gold(std::to_string(entry.value));
        current_->addItem(row);
    }
    return true;
}

}  // namespace oblin
