/*
 * Lays out the column once with mostly empty labels, which refreshUi then fills for a level from
 * the rank table and the player's data. The buttons send nothing themselves: they pass a request
 * code to the data centre, which has to be set first.
 */
#include "screens/reputation/XianZhiLeftWidget.h"

#include "core/CNewGuideIDList.h"
#include "core/GlobalManager.h"
#include "model/player/CPersonalInfo.h"
#include "model/reputation/RankRow.h"
#include "screens/reputation/XianZhiDataCenter.h"
#include "screens/reputation/XianZhiStyles.h"
#include "ui/Layout.h"

namespace oblin {

bool XianZhiLeftWidget::init() {
    place(nineSlice("9905035", {247, 392}), {143, 217});
    place(picture("9905054"), {143, 412});
    place(picture("9805177"), {143, 409}).z(1);
    name_ = place(label(text("XIANZHI_NULL"), rounded(17, kGreen)), {31, 373}).anchor(kLeftMiddle);
    place(label(text("XIANZHI_SHUXING"), kRankCaption), {31, 337}).anchor(kLeftMiddle);
    constexpr Vec2 kAttributes[] = {{36, 308}, {145, 308}};
    place(picture("9905051"), {75, 291});
    place(picture("9905051"), {184, 291});
    for (std::size_t i = 0; i < attributes_.size(); ++i) {
        attributes_[i] = place(label("", rounded(15)), kAttributes[i]).anchor(kLeftMiddle);
    }
    place(label(text("XIANZHI_SHENGWANG"), kRankCaption), {31, 265}).anchor(kLeftMiddle);
    reputation_ = place(label("", rounded(15)), {120, 265}).anchor(kLeftMiddle);
    place(label(text("XIANZHI_FENGLU_NOW"), kRankCaption), {31, 218}).anchor(kLeftMiddle);
    place(nineSlice("9905036", {221, 90}), {143, 161});
    // The three lines run downwards 22 apart, at 184, 162 and 140.
    for (std::size_t line = 0; line < salary_.size(); ++line) {
        const float y = 184 - 22 * static_cast<float>(line);
        salary_[line] = place(label("", regular(15, kGreen)), {42, y}).anchor(kLeftMiddle).z(1);
    }
    place(button(kDialogButton, "9805181"), {80, 80}, kClaimTag);
    place(button(kDialogButton, "9805183"), {205, 80}, kPromoteTag);
    return true;
}

// A level without a rank blanks the name and bonus and passes empty goods to the salary lines; the
// reputation is the player's own and is shown regardless of the level.
void XianZhiLeftWidget::refreshUi(int level) {
    const std::optional<RankRow> rank = reputation::readRank(level);
    name_->setText(rank ? rank->name : "");
    reputation_->setText(formatText("%d", player().reputation));
    const auto lines = reputation::salaryLines(rank ? rank->salary : GoodsCounts{}, true);
    // Each line is written by index, so salaryLines may return at most as many as salary_ holds,
    // three.
    for (std::size_t line = 0; line < lines.size(); ++line) salary_[line]->setText(lines[line]);
    refreshAttr(level);
}

// Can be called alone to renew the bonus without touching the name, reputation or salary.
void XianZhiLeftWidget::refreshAttr(int level) {
    const std::optional<RankRow> rank = reputation::readRank(level);
    const auto shown = reputation::attributeLabels(rank ? rank->effects : "");
    for (std::size_t i = 0; i < shown.size(); ++i) attributes_[i]->setText(shown[i]);
}

void XianZhiLeftWidget::onButtondown(engine::Node* pressed) {
    // Until a data centre is set, both buttons do nothing, and the guide is not moved either.
    if (!center_) return;
    if (pressed->tag() == kClaimTag) return center_->posProtocl(XianZhiDataCenter::kClaimSalary);
    if (pressed->tag() != kPromoteTag) return;
    // The guide is put into its waiting step before the promotion request goes out; claiming the
    // salary leaves the guide alone.
    globals().pushOnNewComerGuide(kGuideWait);
    center_->posProtocl(XianZhiDataCenter::kPromote);
}

}  // namespace oblin
