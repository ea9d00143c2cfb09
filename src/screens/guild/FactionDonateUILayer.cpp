/*
 * Shows the donation figures and today's donors, and sends donations of coins or yuanbao. On
 * opening it copies what the player holds and asks for the donation info, whose answer fills
 * numbers_ and the table. A press turns the box's text into a plan, which is either refused with a
 * message or queued in pending_ and sent. Answers take plans from the front of that queue, so they
 * must come in the order of sending. After a success the figures are carried on from the plan and
 * the answer, without asking for the info again.
 */
#include "screens/guild/FactionDonateUILayer.h"

#include "base/Utf8.h"
#include "model/guild/FactionRules.h"
#include "model/player/CPersonalInfo.h"
#include "net/NetworkManager.h"
#include "ui/Layout.h"
#include "ui/kit/UiEditBox.h"

namespace oblin {
namespace {

constexpr TextStyle kWords = bold(16);
constexpr int kBoxLimit = 10;
constexpr std::size_t kLongestTip = 127;

constexpr ResultTip kDonationTips[] = {{0, "FACTION_DONATE_SUCCESS"},
                                       {1, "FACTION_DONATE_ERROR_1"},
                                       {2, "FACTION_DONATE_ERROR_2"},
                                       {kAnyOtherCode, "FACTION_DONATE_ERROR"}};

const std::string& boxText(const engine::Node& screen, int tag) {
    return screen.childByTag<com::tavelin::UiEditBox>(tag)->getString();
}

struct Figure {
    std::string_view caption;
    Color color;
    float y;
    int tag;
};

}  // namespace

bool FactionDonateUILayer::init() {
    if (!FactionUILayerBase::init()) return false;
    placeTitle("9805117");
    createScale9Sprite("9905035", {409, 367}, {225, 249}, 1);
    table_ = place(Table::create({225, 249}, {409, 367}, this, true), {225, 249}, kTableTag).z(2);
    if (!table_) return false;

    createScale9Sprite("9905035", {341, 367}, {612, 249}, 1);
    createScale9Sprite("9905036", {307, 162}, {614, 335}, 1);
    constexpr Figure kFigures[] = {{"FACTION_DONATE_WORD_MYCREDIT", kYellow, 392, kCreditTag},
                                   {"FACTION_DONATE_WORD_FACTIONTREASURE", kRed, 364, kTreasureTag},
                                   {"FACTION_DONATE_WORD_CANDONATE", kGreen, 336, kTodayTag}};
    // The values stand at 0 until the server has answered; updateView then finds them by their
    // tags.
    for (const Figure& figure : kFigures) {
        place(label(text(figure.caption), kWords.colored(figure.color)), {472, figure.y}).anchor(kLeftMiddle).z(1);
        place(label("0", kWords), {559, figure.y}, figure.tag).anchor(kLeftMiddle).z(1);
    }
    placeAmountRow("9805130", 226, kCoinsTag, kCoinBoxTag, "9805132", kCoinButtonTag);
    place(picture("9805172"), {624, 189}).z(3);
    placeAmountRow("9805131", 145, kYuanbaoTag, kYuanbaoBoxTag, "9805134", kYuanbaoButtonTag);

    engine::Node* bar = place(nineSlice("9905012", {761, 38}), {400, 38}, kTipBarTag).z(1);
    tip_ = place(bar, label(text("FACTION_DONATE_TIP_PART_1"), kWords), {10, bar->height() / 2}, 0).anchor(kLeftMiddle);
    observe(kFactionDonateEvent, &FactionDonateUILayer::notifyCenterCallBack);
    return true;
}

// The figure and what the player holds on one line; the box and its button below.
void FactionDonateUILayer::placeAmountRow(std::string_view icon, float y, int valueTag, int boxTag,
                                          std::string_view caption, int buttonTag) {
    constexpr float kBoxBelow = 37;
    place(picture(icon), {497, y}).z(1);
    place(label("0", kWords), {548, y}, valueTag).anchor(kLeftMiddle).z(1);
    const auto box = com::tavelin::UiEditBox::create(nineSlice("9905036", {191, 35}), nineSlice("9905036", {191, 35}),
                                                     kBoxLimit, 20);
    if (box) box->setColor(kWhite);
    place(box, {548, y - kBoxBelow}, boxTag).z(1);
    // Both rows are built here, and the button's tag decides which donation a press makes.
    const bool coins = buttonTag == kCoinButtonTag;
    place(button(kPanelButton, caption), {711, y - kBoxBelow}, buttonTag).z(1).onPress([this, coins] {
        coins ? onClickDonateCoin() : onClickDonateYuanbao();
    });
}

void FactionDonateUILayer::onOpened() {
    // These are the screen's own copies: the plans are checked against them, and onDonated lowers
    // them after each success.
    coins_ = player().coin;
    yuanbao_ = player().yuanbao;
    uid_ = player().uid;
    const CRoleInfo* hero = player().mainHero();
    // Without a hero name_ stays empty; it is used for the row that onDonated adds for the player.
    if (check(hero, "the player has no hero to donate")) name_ = hero->name;
    waitThenSend(Helper::WAITING_NORMAL, {}, [] { network().postFactionGetDonateInfo(); });
}

void FactionDonateUILayer::onClickDonateCoin() {
    const DonationPlan plan = planCoinDonation(boxText(*this, kCoinBoxTag), coins_, numbers_.coinRate);
    // An empty refusal means that the plan can be sent; otherwise it is the key of the text to
    // show.
    if (!plan.refusal.empty()) return showTipOf(plan.refusal);
    send(plan);
}

void FactionDonateUILayer::onClickDonateYuanbao() {
    const DonationPlan plan = planYuanbaoDonation(boxText(*this, kYuanbaoBoxTag), yuanbao_, numbers_.yuanbaoRate);
    // A yuanbao plan is refused in one of three ways, tried in this order: by a dialog, by a tip
    // that quotes the current rate, or by a plain tip. The rate case must stand before the general
    // one, which would show its title without the number.
    if (plan.refusedByDialog) {
        confirm(text(plan.refusal), [] {});
        return;
    }
    if (plan.refusal == "FACTION_DONATE_ERROR_YUANBAO_MIN_TITLE") {
        return Helper::showTip(formatText("%s%d%s", text(plan.refusal), numbers_.yuanbaoRate,
                                          text("FACTION_DONATE_ERROR_YUANBAO_MIN_TAIL")));
    }
    if (!plan.refusal.empty()) return showTipOf(plan.refusal);
    send(plan);
}

void FactionDonateUILayer::send(const DonationPlan& plan) {
    // Refused plans never get here, so the queue holds one entry for each donation sent, and the
    // entry is in place before an answer can look for it.
    pending_.push_back(plan);
    waitThenSend(Helper::WAITING_NORMAL, {}, [&plan] { network().postFactionDonate(plan.kind, plan.amount); });
}

void FactionDonateUILayer::updateView() {
    const auto show = [this](int tag, const std::string& words) { childByTag<engine::Label>(tag)->setText(words); };
    check(numbers_.donatedToday <= numbers_.dailyLimit, "more was donated today than the limit");
    show(kCreditTag, formatText("%d", numbers_.credit));
    show(kTreasureTag, formatText("%d", numbers_.treasure));
    // Reads as donated of limit, such as 300/1000.
    show(kTodayTag, formatText("%d/%d", numbers_.donatedToday, numbers_.dailyLimit));
    show(kCoinsTag, formatText("%d", coins_));
    show(kYuanbaoTag, formatText("%d", yuanbao_));
    check(numbers_.coinRate >= 1 && numbers_.yuanbaoRate >= 1, "a donation rate is below 1");
    childByTag(kTipBarTag)->setVisible(true);
    const std::string tip = formatText("%s=%s=%s", text("FACTION_DONATE_TIP_PART_1"), text("FACTION_DONATE_TIP_PART_2"),
                                       text("FACTION_DONATE_TIP_PART_3"));
    // The limit counts bytes, not characters: of characters that take three bytes in UTF-8, 127
    // bytes hold at most 42.
    tip_->setText(utf8::cutToBytes(tip, kLongestTip));
}

void FactionDonateUILayer::notifyCenterCallBack(const NotifyData* data) {
    if (!check(data, "a donation notice came without its data")) return;
    if (data->is(FactionEvent::DonateInfo)) {
        return readRecord<FactionDonate>(*data, "the donations are unreadable",
                                         [this](const FactionDonate& info) { onInfo(info); });
    }
    if (data->is(FactionEvent::Donated)) {
        return readRecord<Faction_Donate>(*data, "a donation's answer is unreadable",
                                          [this](const Faction_Donate& answer) { onDonated(answer); });
    }
    check(false, "the donation screen takes no such notice");
}

void FactionDonateUILayer::onInfo(const FactionDonate& info) {
    // The whole record is replaced first, because updateView and the next donation plan read
    // numbers_.
    numbers_ = info;
    // The table uses the same keys as the record's donors, so that onDonated can choose one key
    // for both.
    for (const auto& [key, donor] : numbers_.donors) table_->insertCellAtIndex(donor, key, false);
    table_->updateView();
    updateView();
}

// Each answer is applied to the donation it answers.
void FactionDonateUILayer::onDonated(const Faction_Donate& answer) {
    if (!check(!pending_.empty(), "a donation was answered that was not sent")) return;
    // The plan leaves the queue before the result is looked at. A refused donation has had its
    // answer too; if its plan stayed, the next answer would be applied to the wrong donation.
    const DonationPlan donation = pending_.front();
    pending_.pop_front();
    showResultTip(answer.result, kDonationTips);
    if (answer.result != 0) return;
    // The credit is taken from the answer, but the treasure and today's sum are raised by the
    // plan's contribution: with 5000 and 100 before, a plan worth 20 gives 5020 and 120. What the
    // player holds falls by the amount, not by the contribution.
    numbers_.credit = answer.credit;
    numbers_.treasure += donation.contribution;
    numbers_.donatedToday += donation.contribution;
    (donation.kind == kDonateCoins ? coins_ : yuanbao_) -= donation.amount;
    // The key must be one that no donor has yet, or the new entry would replace another's row.
    const int key = keyAbove(numbers_.donors);
    const MemberDonate own{uid_, name_, donation.contribution};
    numbers_.donors[key] = own;
    table_->insertCellAtIndex(own, key, true);
    updateView();
}

}  // namespace oblin
