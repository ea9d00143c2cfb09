/*
 * Builds the labels and buttons once, and afterwards only rewrites the figures from the player's
 * data. Presses go to the HUD as delegate; the fight-power plate starts without one and gets it
 * when the daily guide is offered, which therefore needs init to have run.
 */
#include "screens/city/WalletBar.h"

#include <fmt/format.h>

#include "engine/text/BitmapLabel.h"
#include "model/player/CPersonalInfo.h"
#include "screens/city/HudTag.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

// Only the figure after the slash: a stamina of 37 reads "37/200", and one of 230 reads "230/200".
constexpr int kShownFullStamina = 200;

constexpr TextStyle figure(float width) {
    return bold(13).boxed({width, 16}, HAlign::Left, VAlign::Center);
}

}  // namespace

bool WalletBar::init(ButtonDelegate* hud) {
    hud_ = hud;
    place(darkButton("10201006"), {265, 456}, HudTag::Vip).delegate(hud);
    place(picture("10201001"), {0, 455}).anchor(kLeftMiddle);
    coin_ = place(label("", figure(46)), {27, 464}).anchor(kLeftMiddle);
    yueli_ = place(label("", figure(46)), {94, 464}).anchor(kLeftMiddle);
    yuanbao_ = place(label("", figure(46)), {166, 464}).anchor(kLeftMiddle);
    stamina_ = place(label("", figure(56)), {104, 443}).anchor(kLeftMiddle);
    place(button({"9905006"}), {216, 444}, HudTag::BuyStamina).delegate(hud);

    plate_ = place(button({"10201008"}), {99, 418}, HudTag::FightPower);
    const auto digits = engine::create<engine::BitmapLabel>("", kInterfaceFolder + "9805083.fnt");
    fightPower_ = place(plate_, digits, {-10, 0}).anchor(kLeftMiddle).scale(0.7f);
    // Comes last, because refresh writes to the wallet and stamina labels without a null check.
    refresh();
    return true;
}

void WalletBar::refresh() {
    const CPersonalInfo& me = player();
    coin_->setText(Helper::formatNumOfWallet(me.coin));
    yueli_->setText(Helper::formatNumOfWallet(me.yueli));
    yuanbao_->setText(Helper::formatNumOfWallet(me.yuanbao));
    stamina_->setText(fmt::format("{}/{}", me.stamina, kShownFullStamina));
    // A negative value leaves the digits as they were, which is blank right after init.
    if (fightPower_ && me.fightPower >= 0) fightPower_->setText(std::to_string(me.fightPower));
}

void WalletBar::offerDailyGuide() {
    plate_->setDelegate(hud_);
    place(picture("9905074"), {163, 415}).scale(0.5f).run(bob({0, 5}));
}

}  // namespace oblin
