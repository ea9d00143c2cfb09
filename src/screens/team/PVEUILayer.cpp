/*
 * Builds the lobby with no instance chosen, then asks the server for the instance list. When it
 * arrives, an instance is picked through the same handler that serves the page widget's delegate,
 * which fills in the texts and sets the team button. That button posts the choice, and a good
 * reply opens the room screen and closes the lobby. Flags in the shared instance info tell whether
 * the lobby and the room are open.
 */
#include "screens/team/PVEUILayer.h"

#include "core/SQLiteManager.h"
#include "core/notify/Only.h"
#include "model/goods/CommonInfo.h"
#include "model/player/CPersonalInfo.h"
#include "model/team/CurPveInstInfo.h"
#include "net/commands/TeamRoomCommands.h"
#include "screens/common/Screens.h"
#include "ui/Layout.h"

namespace oblin {
namespace {

constexpr Color kTitleColour{255, 247, 203};
constexpr float kFontSize = 15;
constexpr int kDots = 5;
constexpr float kFirstDotX = 277;
constexpr float kDotStep = 17;
// The award text ends with its separator.
constexpr std::size_t kAwardSeparator = 2;

constexpr ResultTip kChooseTips[] = {
    {2, "PVE_CHO0SE_INST_INVAILD_REQUEST"},
    {3, "PVE_CHO0SE_INST_NO_OPEN"},
    {2211, "PVE_CHO0SE_INST_EXIST_ALREADY"},
    {2213, "PVE_CHO0SE_INST_FIGHT_COUNT_FILL"},
};

int heroLevel() {
    const CRoleInfo* hero = player().mainHero();
    // Without a hero the level counts as 0, which puts every instance that asks for a higher one
    // out of reach.
    return hero ? hero->level : 0;
}

}  // namespace

bool PVEUILayer::init() {
    // The widgets come first, because the handlers observed below write to them.
    uiSetup();
    observe(kTeamEvent, only(TeamEvent::InstanceList, this, &PVEUILayer::onInstanceList));
    observe(kTeamEvent, only(TeamEvent::InstanceChosen, this, &PVEUILayer::onInstanceChosen));
    // Posted last, when both observers are in place to take the answer.
    TeamRoomCommands::postGetInstanceList();
    return true;
}

// However it goes (closed, the scene changed, the line lost), it is no longer open.
void PVEUILayer::onDispose() {
    CurPveInstInfo::getInstance()->lobbyOpen = false;
    BaseGameUILayer::onDispose();
}

void PVEUILayer::uiSetup() {
    Button* close = createDialogWithCloseBtn({619, 426}, "9805486");
    close->setTag(Tag::Close);
    Node* plate = place(picture("9901027"), {310, 407});
    title_ = place(plate, label(text("PVE_TITLE"), rounded(20, kTitleColour)), middleOf(plate));
    // Stays off until an instance within the hero's level has been chosen.
    makeTeam_ = place(button(kPanelButton, "9805228"), {534, 45}, Tag::MakeTeam).enabled(false);
    makeTeam_->setDisabledImage(picture("9905087"));
    place(nineSlice("9905062", {580, 320}), {310, 226});

    page_ = place(PVE_Touch_Image::createBtnWdg(1, {570, 239}, "11901005", "11901005", 2, 4, 10, 5), {310, 263}).z(1);
    page_->setBtnWgdDelegate(this, title_);

    place(picture("10401005"), {310, 135});
    for (int dot = 0; dot < kDots; ++dot) {
        place(picture("9901013"), {kFirstDotX + kDotStep * static_cast<float>(dot), 135}).visible(dot == 0);
    }

    place(nineSlice("9905012", {554, 48}), {310, 100});
    const TextStyle style = rounded(kFontSize);
    description_ = place(label(text("PVE_PLEASE_CHOSE"), style), {60, 110}).anchor(kLeftMiddle);
    awardCaption_ = place(label(text("PVE_AWARD"), style), {60, 90}).anchor(kLeftMiddle);
    // The caption starts at 60, so this begins 8 past its measured end, however long the
    // translated words are.
    award_ = place(label(text("PVE_PLEASE_CHOSE"), style.colored(kGreen)), {68 + awardCaption_->width(), 90})
                 .anchor(kLeftMiddle);
    place(picture("9805362"), {92, 45});
    fightsLeft_ = place(label(text("PVE_NULL"), style), {147, 45}).anchor(kLeftMiddle);
}

const std::string& PVEUILayer::shownFightsLeft() const {
    return fightsLeft_->text();
}

void PVEUILayer::onButtondown(Node* button) {
    if (button->tag() == static_cast<int>(Tag::Close)) return onMyClose();
    if (button == makeTeam_) onMakeTeam();
}

void PVEUILayer::onMyClose() {
    stopAllActions();
    CurPveInstInfo::getInstance()->lobbyOpen = false;
    removeFromParent();
}

void PVEUILayer::onMakeTeam() {
    // A negative id means that no instance is chosen, and nothing is posted for it.
    if (selected_ >= 0) TeamRoomCommands::postChooseIns(selected_);
}

// The last instance of the table that the hero may play, wherever it stands.
void PVEUILayer::onInstanceList(const PVEinstanceListInfo& list) {
    // Stored before an instance is picked below, since the handler looks up its fights left here.
    fightsLeftById_ = list.fightsLeft;
    int last = PVE_Touch_Image::kNoInstance;
    for (const sql::Row& row : db().query("SELECT * FROM tbl_PVEscenes_conf")) {
        // The later row wins, not the higher level: with levels 10, 20 and 15 in that order and a
        // hero of level 25, the third is taken.
        if (row.getInt("LEVEL_NUM") <= heroLevel()) last = row.getInt("ID");
    }
    if (last != PVE_Touch_Image::kNoInstance) onBtnWgdDelegate(last);
}

void PVEUILayer::onBtnWgdDelegate(int functionId) {
    selected_ = functionId;
    // No instance: the button goes off and the three texts are emptied, and the database is not
    // asked.
    if (functionId < 0) {
        makeTeam_->setEnable(false);
        for (engine::Label* shown : {fightsLeft_, description_, award_}) shown->setText("");
        return;
    }
    if (const auto left = fightsLeftById_.find(functionId); left != fightsLeftById_.end()) {
        fightsLeft_->setText(formatText("%d", left->second));
    }
    const auto row =
        db().first("SELECT LEVEL_DESC,AWARD,LEVEL_NAME,LEVEL_NUM FROM tbl_PVEscenes_conf WHERE ID=@FUNCID", functionId);
    if (!row) return;
    // An instance above the hero's level still shows its texts, but no team can be made for it.
    makeTeam_->setEnable(heroLevel() >= row.getInt("LEVEL_NUM"));
    description_->setText(row.getText("LEVEL_DESC"));
    CAwardInfo award{.type = 0};
    CommonInfo::decodeAwardCell(row.getText("AWARD"), award);
    const std::string line = CommonInfo::componentAwardtoStr(award);
    // Cuts the two closing characters, so a line of 12 keeps 10. The min keeps the unsigned
    // subtraction from wrapping: a line of one character becomes empty.
    if (!line.empty()) award_->setText(line.substr(0, line.size() - std::min(line.size(), kAwardSeparator)));
}

void PVEUILayer::onInstanceChosen(const PVE_AllTeamInfo& rooms) {
    // A refusal shows its tip and leaves the lobby open for another choice.
    if (rooms.result != 0) {
        showResultTip(rooms.result, kChooseTips);
        return;
    }
    CurPveInstInfo& team = *CurPveInstInfo::getInstance();
    // A further reply while the room is up must not open a second one.
    if (team.roomScreenOpen) return;
    // The room takes the fights left from its list.
    if (!openScreenOn(parent(), screen::kTeamRoom, {selected_, rooms})) return;
    team.roomScreenOpen = true;
    onMyClose();
}

}  // namespace oblin
