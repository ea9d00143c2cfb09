/*
 * Builds the tower's screen in init and then keeps it up to date from tower events. Entering asks
 * for the player's standing, and the Info event goes to showState, which fills the labels, the
 * counters and the palace. A touch comes in through onButtondown and either changes something on
 * the spot, such as the palace or a tip panel, or sends a request whose answer returns through
 * notifyCenterCallBack. palace_ and player().towerPalace have to move together, since the start
 * request sends the second while enterClimb uses the first. challengesLeft_ and purchasesLeft_
 * decide whether an award climb starts, is offered for sale or is refused.
 */
#include "screens/tower/CClimbingTowerUILayer.h"

#include "base/Text.h"
#include "core/GlobalManager.h"
#include "core/SQLiteManager.h"
#include "core/SceneManager.h"
#include "engine/scene/Stage.h"
#include "model/player/CPersonalInfo.h"
#include "model/tower/TowerRules.h"
#include "net/NetworkManager.h"
#include "screens/common/LobbyLogin.h"
#include "screens/common/Screens.h"
#include "screens/tower/RankingListUILayerExt.h"
#include "ui/Layout.h"
#include "ui/widgets/Button.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin {
namespace {

using Tag = CClimbingTowerUILayer::Tag;
using namespace TowerRules;

// Both batches are children of the screen itself, so their tags must keep clear of Tag: 122 is the
// last rank award and 125 the best score.
constexpr int kFirstBatchTag = 123;
constexpr int kSecondBatchTag = 124;
// The sixteen entries of kPieces count up from here, 737 to 752, and so stay below
// kPalaceStripTag.
constexpr int kFirstPieceTag = 737;
// Goes by index with kLanterns, so the two tables need the same length.
constexpr int kLanternTags[] = {333, 334};
constexpr int kPalaceStripTag = 760;
constexpr int kTitleTag = 761;
constexpr int kHelpLines = 9;
constexpr Vec2 kHelpAt{630, 260};
constexpr float kRankAwardGap = 30;
constexpr float kFloorGap = 15;

constexpr TextStyle kInfoStyle = rounded(17);
constexpr TextStyle kAwardClimbsStyle = rounded(12);
constexpr Color kYuanbaoColor{238, 231, 205};
constexpr Color kHelpTitle{0, 255, 0};

// The palace's drawing, stacked between the palace buttons; pieces 1 to 19 but for the ranking's plaque.
struct Piece {
    int number;
    Vec2 at;
};
// A tag follows from the place in this table, not from the number: picture 19 stands second and
// gets tag 738.
constexpr Piece kPieces[] = {
    {1, {530, 75}},   {19, {530, 58}},  {2, {530, 126}},  {3, {530, 185}},  {4, {530, 240}},  {5, {530, 291}},
    {6, {530, 337}},  {7, {530, 379}},  {8, {530, 432}},  {12, {400, 118}}, {13, {660, 118}}, {14, {420, 206}},
    {15, {640, 206}}, {16, {380, 390}}, {17, {690, 330}}, {18, {710, 420}},
};
constexpr Piece kLanterns[] = {{9, {462, 140}}, {10, {598, 250}}};

// Piece 1 gives "14701001" and piece 19 gives "14701019".
std::string pieceName(int number) {
    return std::to_string(14701000 + number);
}

bool isRankAward(int tag) {
    return tag >= static_cast<int>(Tag::FirstRankAward) && tag <= static_cast<int>(Tag::LastRankAward);
}

engine::Node* runningScene() {
    return engine::Stage::instance().runningScene();
}

}  // namespace

bool CClimbingTowerUILayer::init() {
    if (!ScreenLayer::init()) return false;
    place(picture(Helper::getJpgPath("20000/", "907105")), {400, 240});
    place(nineSlice("9905025", {800, 41}), {400, 460});
    place(nineSlice("9905025", {800, 41}), {400, 20});
    place(picture("9805460"), {400, 460}, kTitleTag);
    // The labels and arrows must stand before the tower events are observed, because showState
    // dereferences them without a test.
    buildTower();
    buildButtons();
    buildLabels();
    observe(kTowerEvent, &CClimbingTowerUILayer::notifyCenterCallBack);
    login_ = place(LobbyLogin::create());
    observe(kConnectionLost, &CClimbingTowerUILayer::onConnectionLost);
    return true;
}

void CClimbingTowerUILayer::onEnter() {
    // Until the first Info event the best score, floor, rank and award climbs are blank, both
    // arrows are hidden, and no award climb counts as left.
    ScreenLayer::onEnter();
    // The command puts its own waiting layer up.
    network().postGetClimbingTowerInfo();
}

void CClimbingTowerUILayer::buildTower() {
    engine::Node* first = place(engine::create<engine::Node>(), {}, kFirstBatchTag).z(1);
    engine::Node* second = place(engine::create<engine::Node>(), {}, kSecondBatchTag).z(2);
    int tag = kFirstPieceTag;
    for (const Piece& piece : kPieces) place(first, picture(pieceName(piece.number)), piece.at, tag++);
    for (std::size_t lantern = 0; lantern < std::size(kLanterns); ++lantern) {
        place(second, picture(pieceName(kLanterns[lantern].number)), kLanterns[lantern].at, kLanternTags[lantern]);
    }
    // Lies at depth 2 so that the palace's name, placed over it at depth 3, stays readable.
    place(picture("11901002"), {300, 265}, kPalaceStripTag).z(2);
}

void CClimbingTowerUILayer::buildButtons() {
    place(button({"9905116", "9905117"}), {755, 460}, Tag::Back).z(3);
    place(button({"14701011"}), {120, 355}, Tag::Ranking).z(3);
    place(button({"9905019", "9905020"}, "9805461"), {120, 295}, Tag::AwardClimb).z(3);
    place(button({"9905019", "9905020"}, "9805462"), {120, 210}, Tag::PracticeClimb).z(3);
    // Both arrows use one picture, turned round for the previous palace. They stay hidden until
    // checkTheChangeForPalace knows the highest palace.
    place(button({"9905118"}), {774, 250}, Tag::NextPalace).z(3).hidden();
    place(button({"9905118"}), {245, 250}, Tag::PreviousPalace).z(3).rotated(180).hidden();
    place(button({"9905121", "9905122"}), {768, 68}, Tag::Help).z(3);
    // Award 0 gets tag 119 at x 45 and award 3 gets tag 122 at x 195. The count has to agree with
    // the range from FirstRankAward to LastRankAward that isRankAward tests.
    for (int award = 0; award < 4; ++award) {
        place(button({"90710" + std::to_string(award + 1)}), {45 + 50 * static_cast<float>(award), 105},
              static_cast<Tag>(static_cast<int>(Tag::FirstRankAward) + award))
            .z(3);
    }
}

void CClimbingTowerUILayer::buildLabels() {
    place(picture("9905090"), {40, 455}).z(3);
    place(label(yuanbaoText(), rounded(15, kYuanbaoColor)), {60, 456}, Tag::Yuanbao).anchor(kLeftMiddle).z(3);
    place(label(stackedLetters(getPalaceNameByID(palace_)), rounded(30).wrapped(30, HAlign::Center)), {285, 265},
          Tag::PalaceName)
        .anchor(kLeftMiddle)
        .z(3);
    place(label("", kInfoStyle), {20, 20}, Tag::BestScore).anchor(kLeftMiddle).z(3);
    // Starts on the same spot as the score; showState moves it behind the score once that text has
    // a width.
    place(label("", kInfoStyle), {20, 20}, Tag::BestFloor).anchor(kLeftMiddle).z(3);
    place(picture("9805463"), {62, 160}).z(3);
    place(label("", kInfoStyle), {120, 160}, Tag::Rank).anchor(kLeftMiddle).z(3);
    place(label("", kAwardClimbsStyle), {40, 262}, Tag::AwardClimbs).anchor(kLeftMiddle).z(3);
}

// Down the dark strip, a letter a line.
void CClimbingTowerUILayer::showPalaceName() {
    labelOf(Tag::PalaceName).setText(stackedLetters(getPalaceNameByID(palace_)));
}

std::string CClimbingTowerUILayer::yuanbaoText() const {
    return std::to_string(player().yuanbao);
}

// The tag must be one that buildLabels has placed, as the result is dereferenced untested.
engine::Label& CClimbingTowerUILayer::labelOf(Tag tag) const {
    return *childByTag<engine::Label>(tag);
}

// ---- Answers.

void CClimbingTowerUILayer::notifyCenterCallBack(const NotifyData* event) {
    if (!event) return;
    switch (event->type<TowerEvent>()) {
        case TowerEvent::Info:
            if (const auto* info = event->as<ClimbingTowerInfo>()) showState(*info);
            return;
        case TowerEvent::AwardModeBought:
            if (const auto* purchase = event->as<ClimbingPurchase>()) showBought(*purchase);
            return;
        case TowerEvent::ChallengeStarted:
            if (const auto* start = event->as<ClimbingStart>()) enterClimb(*start);
            return;
        // Undoes openRanking: the title, Back and the other buttons return together when the
        // ranking closes.
        case TowerEvent::ButtonsReleased: showTopBar(true); return setButtonTouchEnable(true);
    }
}

void CClimbingTowerUILayer::showState(const ClimbingTowerInfo& info) {
    // A refused request leaves the labels and counters as they were.
    if (info.result != 0) return;
    engine::Label& score = labelOf(Tag::BestScore);
    score.setText(text("CLIMBING_TOWER_FITHT_SCORE", info.bestScore));
    // Without a row for the floor, the floor's label keeps its earlier text.
    const auto floor = db().first("SELECT LAYER_NAME FROM tbl_ClimbingTower_Config_conf WHERE ID=@id", info.floorId);
    if (floor) {
        engine::Label& name = labelOf(Tag::BestFloor);
        name.setText("(" + floor.getText("LAYER_NAME") + ")");
        // The score is anchored at its left edge, so x plus width is its right end: at x 20 and
        // 150 wide, the floor's name starts at 185.
        name.setPosition({score.x() + score.width() + kFloorGap, score.y()});
    }

    engine::Label& rank = labelOf(Tag::Rank);
    // Any rank below 1 means that the player is not on the ranking.
    rank.setText(info.rank < 1 ? text("CLIMBING_TOWER_NOT_ON_RANK") : std::to_string(info.rank));
    rank.setTint(info.rank < 1 ? kRed : kYellow);

    challengesLeft_ = info.challengesLeft;
    labelOf(Tag::AwardClimbs).setText(text("CLIMBING_TOWER_AWARD_TIMES", challengesLeft_));
    // Each good answer selects the highest palace again, whatever the player had chosen before.
    // towerPalace follows on the next line because askToClimb sends that value.
    palace_ = highestPalace_ = info.palace;
    player().towerPalace = info.palace;
    showPalaceName();
    checkTheChangeForPalace();
    // The qualifier is needed: inside the class a plain purchasesLeft would find the getter, which
    // takes no argument.
    purchasesLeft_ = TowerRules::purchasesLeft(info.challengesBought);
}

// The count of purchases is lowered here by hand and holds until the next Info event sets it
// again. Result 1 brings the tip about too little yuanbao; other refusals change no counter and
// show no tip.
void CClimbingTowerUILayer::showBought(const ClimbingPurchase& purchase) {
    if (purchase.result == 0) {
        challengesLeft_ = purchase.challengesLeft;
        --purchasesLeft_;
        labelOf(Tag::AwardClimbs).setText(text("CLIMBING_TOWER_AWARD_TIMES", challengesLeft_));
    } else if (purchase.result == 1) {
        showTipOf("CLIMBING_TOWER_NOT_ENOUGH_YB");
    }
    labelOf(Tag::Yuanbao).setText(yuanbaoText());
}

// The climb's fight is built anew; its first floor comes with the answer asked for here.
void CClimbingTowerUILayer::enterClimb(const ClimbingStart& start) {
    if (start.result != 0) return;
    startLevel_ = start.floor;
    // Palace 1 fights as instance 20000, palace 2 as 20001.
    player().currentInstanceId = 19999 + palace_;
    // An answer kept from an earlier climb is not this one's.
    ClimbingFloorAnswer::getInstance()->take();
    network().postClimbingGetMonsterInfo(palace_, startLevel_);
    globals().fightMode = FightMode::ClimbingTower;
    scenes().showScene(SceneType::ClimbingTowerFight);
}

// ---- Touches.

void CClimbingTowerUILayer::onButtondown(Node* button) {
    // Comes before every return below, so a touch on any button takes an open panel away.
    closeTipPanel();
    if (login_->takesTouch()) return;
    const int tag = button->tag();
    // askToBuy gives its dialog this screen, so the dialog's confirm button arrives here like one
    // of the screen's own. It must be caught before the tag is read as a Tag.
    if (tag == DialogWidget::kConfirmTag) return network().postClimbingBuyAwardModel();
    if (isRankAward(tag)) {
        // Turns the tag into a place counted from 1: 119 becomes 1 and 122 becomes 4.
        return showRankAward(*static_cast<Button*>(button), tag - static_cast<int>(Tag::FirstRankAward) + 1);
    }
    switch (static_cast<Tag>(tag)) {
        case Tag::Back: return leave();
        case Tag::Ranking: return openRanking();
        case Tag::AwardClimb: return askToClimb(kTowerAwardMode);
        case Tag::PracticeClimb: return askToClimb(kTowerPracticeMode);
        case Tag::NextPalace: return changePalace(1);
        case Tag::PreviousPalace: return changePalace(-1);
        case Tag::Help: return showHelp();
        default: return;
    }
}

// With a highest palace of 3, palace 1 shows only the next arrow, palace 2 both and palace 3 only
// the previous one. With a highest of 1 neither shows.
void CClimbingTowerUILayer::checkTheChangeForPalace() {
    childByTag(Tag::PreviousPalace)->setVisible(palace_ != 1);
    childByTag(Tag::NextPalace)->setVisible(palace_ < highestPalace_);
}

void CClimbingTowerUILayer::setButtonTouchEnable(bool enable) {
    for (const engine::Ref<Node>& child : children()) {
        // The children also include pictures, labels and batches; the cast passes over them.
        if (auto* found = dynamic_cast<Button*>(child.get())) found->setEnable(enable);
    }
}

// Keeps palace_ between 1 and highestPalace_. A step past either end shows a tip and changes
// nothing, though the arrows normally hide before that.
void CClimbingTowerUILayer::changePalace(int step) {
    const int before = palace_;
    if (step > 0 && palace_ >= highestPalace_) {
        Helper::showTip("Allready max palace!");
    } else if (step < 0 && palace_ <= 1) {
        Helper::showTip("Allready min palace!");
    } else {
        palace_ += step;
    }
    player().towerPalace = palace_;
    if (palace_ != before) showPalaceName();
    checkTheChangeForPalace();
}

// Practice needs no climb left. In award mode with 0 climbs left, 2 purchases left open the dialog
// and 0 bring a tip; neither sends a start request.
void CClimbingTowerUILayer::askToClimb(int mode) {
    if (mode == kTowerAwardMode && challengesLeft_ <= 0) {
        if (purchasesLeft_ > 0) return askToBuy();
        return showTipOf("CLIMBING_TOWER_NO_BUY_AWARD_TIMES");
    }
    player().towerChallengeType = mode;
    network().postClimbingStartChallenge(mode, player().towerPalace);
}

void CClimbingTowerUILayer::askToBuy() {
    const auto dialog = DialogWidget::createDialogWidget(this, ButtonType::Two);
    dialog->addTitleContent(text("CLIMBING_TOWER_BUY_AWARD_TIMES_TIPS"));
    // priceKey yields the key of a text, not the price itself, so that text is looked up first and
    // then set into the question.
    dialog->addContent(text("CLIMBING_TOWER_IS_BUY_AWARD_TIMES", text(priceKey(purchasesLeft_))));
    dialog->showDialog(this);
}

// The ranking goes on the running scene and not on this screen, so switching off this screen's own
// buttons leaves the ranking's working. Its close posts ButtonsReleased, without which the buttons
// would stay off.
void CClimbingTowerUILayer::openRanking() {
    setButtonTouchEnable(false);
    showTopBar(false);
    openScreenOn(runningScene(), screen::kTowerRanking);
}

// The ranking's own title and close button stand where the screen's title and Back button do.
void CClimbingTowerUILayer::showTopBar(bool shown) {
    childByTag(kTitleTag)->setVisible(shown);
    childByTag(Tag::Back)->setVisible(shown);
}

void CClimbingTowerUILayer::showHelp() {
    const auto panel = GameTipsWidget::create();
    panel->addString(text(helpLineKey(1)), kHelpTitle);
    for (int line = 2; line <= kHelpLines; ++line) panel->addString(text(helpLineKey(line)));
    showTipPanel(panel, kHelpAt);
}

// The place, 1 to 4, is also the row's ID. The description holds its lines parted by "#", and
// empty pieces are dropped, so "a##b" gives two lines.
void CClimbingTowerUILayer::showRankAward(const Button& button, int place) {
    const auto panel = GameTipsWidget::create();
    const auto row = db().first("SELECT DESCRIBE FROM tbl_ClimbingTower_RankAward_conf WHERE ID=@id", place);
    for (const std::string& line : splitText(row.getText("DESCRIBE"), "#", Pieces::DropEmpty)) panel->addString(line);
    showTipPanel(panel, button.position() + Vec2{kRankAwardGap, 0});
}

void CClimbingTowerUILayer::showTipPanel(const engine::Ref<GameTipsWidget>& panel, Vec2 at) {
    engine::Node* scene = runningScene();
    if (!scene) return;
    panel->setDelegate(this);
    panel->showTips(at);
    // The tag is how closeTipPanel finds the panel again. Both callers run from onButtondown,
    // which has already closed the previous one, so no second panel piles up.
    scene->addChild(panel, ladder::kItemTip, static_cast<int>(Tag::OpenTip));
}

void CClimbingTowerUILayer::closeTipPanel() {
    if (engine::Node* scene = runningScene()) scene->removeChildByTag(static_cast<int>(Tag::OpenTip));
}

// The offer of a new login stands on the screen: what was opened over it goes.
void CClimbingTowerUILayer::onConnectionLost() {
    closeTipPanel();
    // Closing the ranking also posts ButtonsReleased, which gives back the title, Back and the
    // buttons that openRanking had switched off.
    if (auto* ranking = findScreen<RankingListUILayerExt>(screen::kTowerRanking, runningScene())) ranking->close();
}

void CClimbingTowerUILayer::leave() {
    // The first call takes the permission away, so a second tap on Back cannot ask for the scene
    // change twice.
    if (!std::exchange(mayLeave_, false)) return;
    scenes().showScene(SceneType::MainCity);
}

}  // namespace oblin
