/*
 * Builds the five tabs of the award centre and keeps their claim buttons in step with the server.
 * init draws the pages, subscribes to the award and reputation events and then requests four
 * states; the online state is requested whenever its tab is selected. State events create the
 * buttons, a press sends the request for the button's kind, and the claim's answer settles that
 * button and shows the goods won. The pages are all children of one layer, and selectTab shows one
 * of them by its range of tags. buttons_, keyed by kind of award, is what ties an answer to its
 * button.
 */
#include "screens/events/LoginAwardUILayer.h"

#include "core/GlobalManager.h"
#include "engine/scene/Stage.h"
#include "model/awards/AwardCentre.h"
#include "model/awards/LoginAward.h"
#include "model/player/CPersonalInfo.h"
#include "model/reputation/XianZhiInfo.h"
#include "net/NetworkManager.h"
#include "screens/common/CityHud.h"
#include "screens/events/AwardRecButton.h"
#include "screens/events/EventGoods.h"
#include "ui/Layout.h"
#include "ui/kit/UiEditBox.h"
#include "ui/kit/UiListBox.h"
#include "ui/widgets/GameTipsWidget.h"
#include "ui/widgets/TimerWidget.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;

constexpr int kTipTag = 119;
// Lies within the online page's tags, 70 to 79, so selectTab's sweep over the children also
// touches the countdown and is corrected right after.
constexpr int kCountdownTag = 72;
constexpr int kFirstTabCode = 200;
constexpr Size kRow{621, 127};
constexpr Size kList{621, 254};
constexpr Vec2 kListCentre{340, 151};
constexpr Vec2 kTitleAt{127, 310};
constexpr float kDayGap = 45;
constexpr float kFirstColumn = 87;
constexpr Color kCodeWords{255, 127, 0};

struct Tab {
    int tag;
    std::string_view normal;
    std::string_view selected;
    float x;
    int firstChild;  // the tags of its page run from here, ten of them
};
// Tab 4, for example, owns the tags 60 to 69. No page starts at 50, so a child tagged 50 to 59
// would stay hidden on every tab.
constexpr Tab kTabs[] = {
    {1, "13201017", "13201018", 78, 20},  {2, "13201023", "13201024", 196, 30}, {3, "13201019", "13201020", 321, 40},
    {4, "13201021", "13201022", 447, 60}, {5, "13201049", "13201048", 580, 70},
};

// Gives 0 while there is no main hero, so the award texts can be asked for at any time.
int heroLevel() {
    const CRoleInfo* hero = player().mainHero();
    return hero ? hero->level : 0;
}

// onClaimed takes GoodsCounts, while an AwardClaim carries its awards as a list of ids and counts.
GoodsCounts countsOf(const std::vector<GoodsCount>& goods) {
    GoodsCounts counts;
    for (const auto& [goodsId, count] : goods) counts.emplace(goodsId, count);
    return counts;
}

constexpr std::string_view kTitlePictures[] = {"13201027", "13201028", "13201029", "13201030", "13201043", "13201047"};

constexpr ResultTip kLoginTips[] = {{3, "LOGINAWARD_GET_AWARD_RES_3"}, {4, "LOGINAWARD_GET_AWARD_RES_4"}};
constexpr ResultTip kArenaTips[] = {{1, "ARENA_GET_AWARD_RES_1"}};
constexpr ResultTip kLuckyTips[] = {{2600, "ARENA_GET_AWARD_RES_1"}};
constexpr ResultTip kSalaryTips[] = {{2, "XIANZHI_HAVE_TAKEN_SALARY"}, {3, "XIANZHI_BAG_FULL"}};

// For the login award the kind is the day itself. No case names a day, so the days take the
// default.
std::span<const ResultTip> claimTips(int kind) {
    switch (static_cast<AwardKind>(kind)) {
        case AwardKind::ArenaDay: return kArenaTips;
        case AwardKind::Lucky: return kLuckyTips;
        case AwardKind::Salary: return kSalaryTips;
        default: return kLoginTips;
    }
}

// A tab's heading: the frame, a piece and the picture of its kind of award.
class AwardTitle : public engine::Node {
public:
    // kind counts the title pictures from 1 to 6; any other value leaves the heading without a
    // picture. It is not the key used by buttons_, where the numbers from 1 are login days.
    bool init(int kind) {
        engine::Sprite* frame = place(this, picture("13201032"));
        setSize(frame->size());
        setAnchor(kMiddle);
        frame->setPosition(middleOf(this));
        place(this, picture("13201035"), {26, 29});
        if (kind >= 1 && kind <= static_cast<int>(std::size(kTitlePictures))) {
            place(this, picture(kTitlePictures[kind - 1]), {103, 29});
        }
        return true;
    }
};

// A row of claim buttons, with its separator.
class ListBoxWg_containAwardRecButtion : public kit::UiObject {
public:
    bool init() {
        setSize(kRow);
        setAnchor(kMiddle);
        place(this, picture("13201037"), {kRow.width / 2, 2});
        return true;
    }
    // The row does no layout of its own: the caller picks x, and only the height is centred.
    void addItem(const engine::Ref<AwardRecButton>& button, float x) { place(this, button, {x, kRow.height / 2}); }
};

}  // namespace

bool LoginAwardUILayer::init() {
    globals().setAwardDlgType(0);
    uiSetup();
    // The handlers look up lists that uiSetup makes and use them unchecked, so the observers come
    // after it. They come before the requests so that no answer can be missed.
    observe(kAwardEvent, &LoginAwardUILayer::notifyCenterCallBack);
    observe(kReputationEvent, &LoginAwardUILayer::notifyCenterCallBack_Xianzhi);
    network().postShowLoginAward();
    network().postArenaDayAward();
    network().postShowLuckyAward();
    network().postGetReputationPos();
    return true;
}

void LoginAwardUILayer::uiSetup() {
    setSize({679, 380});
    place(nineSlice("9905028", {679, 415}), {339, 208});
    place(picture("13201040"), {340, 204});
    place(picture("13201036"), {340, 411});
    place(button(kCloseButton), {654, 392}, 0).onPress([this] { removeFromParent(); });
    for (const Tab& tab : kTabs) {
        // Keyed by the tab's number, 1 to 5. selectTab reads this map with at(), which throws on a
        // missing key, so all the buttons must exist before its first call.
        tabButtons_[tab.tag] =
            place(button({tab.normal}), {tab.x, 370}, tab.tag).onPress([this, tab] { selectTab(tab.tag); });
    }

    const std::pair<int, int> titles[] = {{1, 20}, {2, 30}, {4, 40}, {5, 60}, {6, 70}};
    for (const auto& [kind, tag] : titles) place(engine::create<AwardTitle>(kind), kTitleAt, tag);
    engine::Node* arena = childByTag<engine::Node>(engine::Tag{30});
    // The second tab carries two headings. Tag 35 falls in the range 30 to 39, so this one is
    // shown and hidden together with the heading tagged 30.
    place(engine::create<AwardTitle>(3), {arena->width() + kTitleAt.x + 34, kTitleAt.y}, 35);
    addList(21, 0);
    addList(31, 1);
    addList(41, 0);
    addList(61, 0);
    addList(71, 0);
    buildGiftCodePage();
    // Comes last because it sets the visibility of children that are already placed; a page added
    // later would stay visible whichever tab is open.
    selectTab(1);
}

// Finds the list by its tag or makes it, then tops it up to the wanted number of rows. It never
// removes any: asking for 2 when there is 1 adds one, and asking for 1 when there are 2 changes
// nothing.
kit::UiListBox* LoginAwardUILayer::addList(int tag, int rows) {
    kit::UiListBox* list = childByTag<kit::UiListBox>(engine::Tag{tag});
    if (!list) {
        list = place(kit::UiListBox::createWithSize(kList, 0, kit::UiStyleEnum::Vertical), kListCentre, tag);
        list->setItemAlignment(kit::UiListBox::Alignment::Center);
    }
    for (int row = list->getItemCount(); row < rows; ++row)
        list->addItem(engine::create<ListBoxWg_containAwardRecButtion>());
    return list;
}

// Everything here is tagged from 62 to 69, within the range of the fourth tab, and so appears with
// that tab alone.
void LoginAwardUILayer::buildGiftCodePage() {
    constexpr TextStyle kWords{"ArialRoundedMTBold", 17, kCodeWords};
    place(picture("13201033"), {127, 216}, 62).scale(1.6f);
    place(picture("13201034"), {127, 216}, 63).scale(1.6f);
    place(label(text("CDK_AWARD_WORD_0"), kWords), {175, 249}, 64).anchor(kLeftMiddle);
    place(label(text("CDK_AWARD_WORD_1"), kWords), {175, 204}, 65).anchor(kLeftMiddle);
    place(label(text("CDK_AWARD_WORD_3"), kWords.colored(kWhite)), {416, 249}, 66);
    place(picture("13201037"), {312, 126}, 67);
    constexpr int kLongestCode = 16;
    codeBox_ =
        place(kit::UiEditBox::create(picture("13201044"), picture("13201044"), kLongestCode, 17), {416, 204}, 68);
    if (codeBox_) codeBox_->setColor(kWhite);
    const ClaimLook look{.caption = "13201045", .stamp = {}};
    // The code is read when the request is made, not when the button is created. Without a box an
    // empty code is sent.
    redeem_ = place(ClaimButton::create([this] { network().postGetCDKaward(codeBox_ ? codeBox_->getString() : ""); },
                                        ClaimButton::Wait::Layer, look),
                    {594, 178}, 69);
    // No state event governs this button, so it is enabled once here.
    redeem_->setEnabled(true);
}

void LoginAwardUILayer::setSelectItem(int code) {
    const int tab = code - kFirstTabCode + 1;
    // Code 203 gives tab 4, while 205 gives 6 and is ignored, leaving the current tab as it was.
    if (tab >= 1 && tab <= kOnlineTab) selectTab(tab);
}

void LoginAwardUILayer::selectTab(int tab) {
    removeTip();
    // Set at once because restartCountdown reads it when a later answer arrives, to decide whether
    // the countdown may be seen.
    tab_ = tab;
    int first = 0;
    for (const Tab& each : kTabs) {
        auto* shown = static_cast<Button*>(tabButtons_.at(each.tag));
        shown->setNormalImage(picture(each.tag == tab ? each.selected : each.normal));
        if (each.tag == tab) first = each.firstChild;
    }
    for (const engine::Ref<engine::Node>& child : children()) {
        const int tag = child->tag();
        // For tab 2 first is 30, so the tags 30 to 39 are shown and the rest of 20 to 79 hidden.
        // The close button, tagged 0, and the tab buttons, 1 to 5, lie outside and are left alone.
        if (tag >= 20 && tag <= 79) child->setVisible(tag >= first && tag < first + 10);
    }
    if (tab == kOnlineTab && onlineFull_) showTipOf("ONLINE_AWARD_FULL");
    globals().setAwardDlgType(tab - 1);
    // The sweep above shows everything on the online page, so a countdown that is not wanted has
    // to be hidden again here.
    if (countdown_) countdown_->setVisible(tab == kOnlineTab && countdownShown_);
    // Asked on every visit to the tab; the answer arrives in onOnlineState.
    if (tab == kOnlineTab) network().postShowOnlineAward();
}

// Puts a new button into the given row and records it under its kind. An earlier button of that
// kind is not removed here: the callers take it out first.
AwardRecButton* LoginAwardUILayer::addButton(kit::UiListBox* list, int row, int kind, bool claimable, float x) {
    // The row must exist before it is fetched by index below; in an emptied list this makes it.
    addList(list->tag(), row + 1);
    const auto claim = [this, kind] { onAwardRecButtonDelegate(kind); };
    auto made =
        engine::create<AwardRecButton>(kind, claimable, claim, [this, kind](Vec2 at) { conveyWorldPoint(at, kind); });
    AwardRecButton* button = made.get();
    buttons_[kind] = button;
    auto* rowWidget = dynamic_cast<ListBoxWg_containAwardRecButtion*>(list->getItemObjectAtIndex(row));
    if (rowWidget) rowWidget->addItem(made, x);
    return button;
}

void LoginAwardUILayer::onAwardRecButtonDelegate(int kind) {
    switch (static_cast<AwardKind>(kind)) {
        case AwardKind::ArenaDay: return network().postArenaGetAward();
        case AwardKind::Lucky: return network().postGetLuckyAward();
        case AwardKind::Salary: return network().postGetReputationAward();
        case AwardKind::Online: return network().postGetOnlineAward();
        // The login days have no case of their own. The request names no day, which is why the
        // answer is matched through loginDay_.
        default: return network().postGetLoginAward();
    }
}

void LoginAwardUILayer::notifyCenterCallBack(const NotifyData* data) {
    if (!data) return;
    switch (data->type<AwardEvent>()) {
        case AwardEvent::LoginState:
            if (const auto* state = data->as<LoginAwardState>()) onLoginState(*state);
            break;
        case AwardEvent::ArenaState:
            if (const auto* state = data->as<ArenaDayAwardState>()) onArenaState(state->taken);
            break;
        case AwardEvent::LuckyState:
            if (const auto* result = data->as<int>()) onLuckyState(*result);
            break;
        case AwardEvent::OnlineState:
            if (const auto* state = data->as<OnlineAwardState>()) onOnlineState(*state);
            break;
        case AwardEvent::LoginClaimed:
            if (const auto* result = data->as<int>()) {
                // The answer holds only a result, so the day comes from the latest login state and
                // the goods are worked out locally for that day and the hero's level.
                const int day = loginDay_;
                onClaimed(day, *result, loginAwardGoods(getStrAwardByDay(day), heroLevel()));
            }
            break;
        case AwardEvent::ArenaClaimed:
            if (const auto* claim = data->as<AwardClaim>()) {
                onClaimed(static_cast<int>(AwardKind::ArenaDay), claim->result, countsOf(claim->awards));
            }
            break;
        case AwardEvent::LuckyClaimed:
            if (const auto* claim = data->as<AwardClaim>()) {
                onClaimed(static_cast<int>(AwardKind::Lucky), claim->result, countsOf(claim->awards));
            }
            break;
        case AwardEvent::OnlineClaimed:
            if (const auto* claim = data->as<OnlineAwardClaim>()) onOnlineClaimed(*claim);
            break;
        case AwardEvent::CodeRedeemed:
            if (const auto* claim = data->as<AwardClaim>()) onCodeRedeemed(*claim);
            break;
    }
}

void LoginAwardUILayer::notifyCenterCallBack_Xianzhi(const NotifyData* data) {
    if (!data) return;
    const auto* rank = data->as<XianZhiInfo>();
    if (!rank) return;
    // Both reputation events carry the same type: a position creates the salary button, and a
    // claimed salary settles it.
    if (data->is(ReputationEvent::Position)) onSalaryState(*rank);
    if (data->is(ReputationEvent::SalaryClaimed))
        onClaimed(static_cast<int>(AwardKind::Salary), rank->result, rank->awards);
}

// A state replaces the buttons of its tab.
void LoginAwardUILayer::onLoginState(const LoginAwardState& state) {
    loginDay_ = state.day;
    auto* list = childByTag<kit::UiListBox>(engine::Tag{21});
    // Clearing the list drops the old buttons. The loop then overwrites the entry of each day, so
    // buttons_ keeps no pointer to a removed one.
    list->removeAllItem();
    const float width = 104;
    for (int day = 1; day <= static_cast<int>(AwardKind::LastLoginDay); ++day) {
        // Days 1 to 4 fill the first row and the rest the second. Day 6 is row 1, column 1, at x =
        // 1 * 149 + 87 = 236. Only the current day can be claimable, and only while it is not
        // taken.
        const int row = day <= 4 ? 0 : 1;
        const int column = row == 0 ? day - 1 : day - 5;
        addButton(list, row, day, day == state.day && state.taken != 1,
                  static_cast<float>(column) * (width + kDayGap) + kFirstColumn);
    }
}

void LoginAwardUILayer::onArenaState(int taken) {
    auto* list = childByTag<kit::UiListBox>(engine::Tag{31});
    // The arena and lucky buttons share one row and their states arrive separately, so each
    // handler removes its own button and leaves the list uncleared.
    if (AwardRecButton* old = buttons_[static_cast<int>(AwardKind::ArenaDay)]) old->removeFromParent();
    addButton(list, 0, static_cast<int>(AwardKind::ArenaDay), taken == 0, 113);
}

void LoginAwardUILayer::onLuckyState(int result) {
    auto* list = childByTag<kit::UiListBox>(engine::Tag{31});
    if (AwardRecButton* old = buttons_[static_cast<int>(AwardKind::Lucky)]) old->removeFromParent();
    addButton(list, 0, static_cast<int>(AwardKind::Lucky), result == 0, 104 + 113 + 108);
}

void LoginAwardUILayer::onSalaryState(const XianZhiInfo& rank) {
    auto* list = childByTag<kit::UiListBox>(engine::Tag{41});
    list->removeAllItem();
    addButton(list, 0, static_cast<int>(AwardKind::Salary), rank.result == 0 && rank.count == 0, 113);
    // Adds an empty second row: two rows of 127 fill the list's height of 254.
    addList(41, 2);
}

// Results 0 and 3 go on to the button and the countdown, 2 only shows a tip, and others are
// ignored. Result 0 with nothing to claim starts the countdown; a claimable award or result 3
// hides it.
void LoginAwardUILayer::onOnlineState(const OnlineAwardState& state) {
    constexpr int kAllTaken = 3;
    constexpr int kNotOpen = 2;
    // Remembered so that selectTab can show the notice at each later visit. There is no return
    // here, as the button and countdown still need setting.
    if (state.result == kAllTaken) onlineFull_ = true;
    if (state.result == kNotOpen) return showTipOf("TIP_FUNC_NOT_OPEN");
    if (state.result != 0 && state.result != kAllTaken) return;

    const int kind = static_cast<int>(AwardKind::Online);
    AwardRecButton* button = buttons_[kind];
    // Unlike the other kinds, this button is made once and kept, so later states change it through
    // claim() below.
    if (!button) {
        auto* list = childByTag<kit::UiListBox>(engine::Tag{71});
        button = addButton(list, 0, kind, state.claimable && state.result == 0, kFirstColumn);
        addList(71, 2);
    }
    if (!state.claimable && state.result != kAllTaken) {
        restartCountdown(state.secondsLeft);
    } else {
        countdownShown_ = false;
        if (countdown_) countdown_->setVisible(false);
    }
    if (state.result == 0 && state.claimable) {
        button->claim().setClaimable(true);
        button->showDue();
    }
}

// Made on first need; every restart begins from nothing.
void LoginAwardUILayer::restartCountdown(int seconds) {
    if (!countdown_) {
        removeChildByTag(kCountdownTag);
        countdown_ = place(TimerWidget::createTimer(kWhite, 0.5f, 200), {120, 210}, kCountdownTag).z(1);
        countdown_->setAnchor(kMiddle);
        countdown_->setDelegate(this);
    }
    seconds = std::max(seconds, 0);
    countdown_->stopTimer();
    countdown_->reset();
    // 3725 seconds become 1 hour, 2 minutes and 5 seconds. The clamp above turns a negative time
    // into 0:00:00.
    countdown_->setTimer(seconds / 3600, seconds % 3600 / 60, seconds % 60);
    countdown_->startTimer();
    // Records that a countdown is wanted even when another tab is open; selectTab then reveals it.
    countdownShown_ = true;
    countdown_->setVisible(tab_ == kOnlineTab);
}

void LoginAwardUILayer::onOnlineClaimed(const OnlineAwardClaim& claim) {
    AwardRecButton* button = buttons_[static_cast<int>(AwardKind::Online)];
    if (!button || !button->claim().answered(claim.result == 0 ? ClaimButton::After::Done : ClaimButton::After::Again))
        return;
    // A refused claim goes no further than its button; the countdown and the HUD stay as they
    // were.
    if (claim.result != 0) return;
    restartCountdown(claim.secondsToNext);
    if (CityHud* hud = cityHud()) hud->removeOnlineAwardBtn();
    button->endDue();
}

// The HUD's dot follows the claim's answer on its own.
void LoginAwardUILayer::onClaimed(int kind, int result, const GoodsCounts& goods) {
    // Looked up without adding an entry. A login answer that comes before any login state has day
    // 0, finds no button and is dropped.
    AwardRecButton* button = buttons_.contains(kind) ? buttons_.at(kind) : nullptr;
    if (!button || !button->claim().answered(result == 0 ? ClaimButton::After::Done : ClaimButton::After::Again))
        return;
    if (result != 0) {
        showResultTip(result, claimTips(kind));
        return;
    }
    flyGoods(goods);
    showTipOf("LOGINAWARD_GET_AWARD_RES_0");
}

void LoginAwardUILayer::onCodeRedeemed(const AwardClaim& claim) {
    // Again on success as well, so that another code can be entered.
    if (!redeem_->answered(ClaimButton::After::Again)) return;
    if (claim.result == 0) return flyGoods(claim.awards);
    // A code without its own words says nothing.
    const std::string key = formatText("CDK_AWARD_ERROR_%d", claim.result);
    if (resources().hasText(key)) showTipOf(key);
}

void LoginAwardUILayer::conveyWorldPoint(Vec2 point, int day) {
    // The point is handed on as it came from the button; addButton passes the button's kind as the
    // day.
    showSceneTip(tip_, {{getStrAward(day), kWhite}}, point, kTipTag);
}

std::string LoginAwardUILayer::getStrAward(int day) {
    return loginAwardTip(getStrAwardByDay(day), heroLevel());
}

void LoginAwardUILayer::removeTip() {
    removeSceneTip(tip_);
}

// However it goes, the online states go back to the HUD's queue.
void LoginAwardUILayer::onClosing() {
    // An open tab stores 0 to 4 here, so -1 cannot be mistaken for one.
    globals().setAwardDlgType(-1);
    removeTip();
}

}  // namespace oblin
