/*
 * Shows rows of awards grouped by kind, with a tab and a list for each, in one of two modes chosen
 * by vipBenefits_. The rows start from local data; selecting a tab asks the server for that kind,
 * and the answer fills in the time left, the counts and the claim states. A row's button sends the
 * row's id, and the answer finds the same row again through blocks_. rows_ also tells when a kind
 * has nothing more to collect, and then the effect on its tab and, if due, the one on the HUD are
 * switched off.
 */
#include "screens/events/NewServerUiLayer.h"

#include "base/Text.h"
#include "model/goods/BagView.h"
#include "net/NetworkManager.h"
#include "screens/common/CityHud.h"
#include "screens/common/TimeWords.h"
#include "screens/events/ClaimButton.h"
#include "screens/events/EventFrame.h"
#include "screens/events/EventGoods.h"
#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"
#include "ui/widgets/GameTipsWidget.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;

constexpr Size kRow{530, 83};
constexpr int kTipTag = 122;
constexpr TextStyle kCondition{"Arial Rounded MT Bold", 17};
constexpr TextStyle kCount{"Arial Rounded MT Bold", 15, {255, 127, 0}};

constexpr std::pair<int, std::string_view> kCaptions[] = {
    {1, "NEWSERVER_ACTIVITY_ITEM_LEVEL"},       {2, "NEWSERVER_ACTIVITY_SOLDIER"},
    {3, "NEWSERVER_ACTIVITY_FIGHT_VALUE"},      {4, "NEWSERVER_ACTIVITY_PVE"},
    {5, "NEWSERVER_ACTIVITY_TOWN_DEMON"},       {6, "NEWSERVER_ACTIVITY_VIP_GAIN"},
    {7, "NEWSERVER_ACTIVITY_TOTAL_COST_AWARD"},
};
constexpr std::pair<int, std::string_view> kDemonPictures[] = {
    {4005, "14501012"}, {4010, "14501013"}, {4002, "14501014"}};

constexpr ResultTip kClaimTips[] = {
    {4, "NEWSERVER_ACTIVITY_ERROR_4"},       {3900, "NEWSERVER_ACTIVITY_ERROR_3900"},
    {3901, "NEWSERVER_ACTIVITY_ERROR_3901"}, {3902, "NEWSERVER_ACTIVITY_ERROR_3902"},
    {3903, "NEWSERVER_ACTIVITY_ERROR_3903"},
};

// Returns the first match, or an empty view for a key that is not in the table, so callers need no
// separate test.
template <class Table>
std::string_view lookUp(const Table& table, int key) {
    for (const auto& [each, value] : table) {
        if (each == key) return value;
    }
    return {};
}

// "255,127,0" gives orange. Anything that does not split into exactly three parts falls back to
// white, and a part above 255 wraps round in the cast, 256 becoming 0.
Color colourOf(const std::string& rgb) {
    const std::vector<std::string> parts = splitText(rgb, ",");
    if (parts.size() != 3) return kWhite;
    return {static_cast<std::uint8_t>(toInt(parts[0])), static_cast<std::uint8_t>(toInt(parts[1])),
            static_cast<std::uint8_t>(toInt(parts[2]))};
}

// The VIP rows are numbered from 5, in the order in which they are made.
int& vipRowNumber() {
    static int number = 5;
    return number;
}

std::string countText(int shown, int total) {
    return formatText("%s%d/%d", text("NEWSERVER_ACTIVITY_LAB_3"), shown, total);
}

}  // namespace

// One row: its condition, its award and its claim.
class NewServerActivityAwardBlock : public kit::UiObject {
public:
    bool init(const NewServerActInfo& row) {
        row_ = row;
        setSize(kRow);
        setAnchor(kMiddle);
        place(this, picture("14501008"), middleOf(this));
        buildCondition();
        // Kind 5 has a picture as well as words on its left, so its goods start further right.
        float x = row.kind == 5 ? 300 : 211;
        for (const auto& [goodsId, count] : row.award) {
            place(this, picture("9901003"), {x, 41});
            if (BagView::pictureOf(goodsId).empty()) continue;  // the next icon covers the frame
            engine::Sprite* icon = place(this, goodsIcon(goodsId), {x, 41});
            addGoodsCount(this, count, {x, 41});
            place(this, goodsGlow(goodsId), {x, 41}).z(1);
            // The icon's area is kept with the count so that a touch can be matched to its goods
            // later, in onTouchEnded.
            icons_.emplace(goodsId, std::pair{Helper::realRect(icon), count});
            // The step follows the icon's own width: a 60 wide icon at 211 puts the next one at
            // 286.
            x += icon->width() + 15;
        }
        claim_ =
            place(this,
                  ClaimButton::create([id = row.id] { network().postNewServerGetAward(id); }, ClaimButton::Wait::Own),
                  {460, 41})
                .z(2);
        return true;
    }

    int id() const { return row_.id; }
    ClaimButton& claim() const { return *claim_; }

    // Applies the server's entry to what is already drawn; the condition's wording and the goods
    // stay as built. updateActivityInfo makes sure that the entry belongs to this row.
    void updateUi(const NewServerNetworkActInfo& entry) {
        if (row_.kind == 4) {
            countLabel_->setText(formatText("%s%d/%d", text("NEWSERVER_ACTIVITY_LAB_11"),
                                            std::min(row_.finishRequirement, entry.progress), row_.finishRequirement));
        }
        // A negative giftsLeft leaves the old count standing. The label is tested because rows
        // without a total have none.
        if (row_.kind <= 3 && countLabel_ && entry.giftsLeft >= 0) {
            countLabel_->setText(countText(entry.giftsLeft, row_.giftsTotal));
        }
        switch (entry.claimState) {
            case kNewServerClaimable: claim_->setClaimable(true); break;
            case kNewServerNotReached: claim_->setClaimable(false); break;
            case kNewServerTaken: claim_->showTaken(); break;
            // An unknown state leaves the button as it is.
            default: break;
        }
    }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override {
        // The icons' areas are in the row's own coordinates, so the touch is converted for the
        // comparison, while the tip gets the original point.
        const Vec2 at = toLocal(touch.location);
        for (const auto& [goodsId, icon] : icons_) {
            if (icon.first.contains(at)) return showTip(goodsId, icon.second, touch.location);
        }
    }

private:
    // Writes the left side of the row according to its kind. The count labels begin with local
    // values and are corrected by updateUi once the server has answered.
    void buildCondition() {
        const TextStyle style = kCondition.colored(colourOf(row_.colour));
        const int need = row_.finishRequirement;
        switch (row_.kind) {
            case 1:
                place(this,
                      label(formatText("%s%d%s", text("NEWSERVER_ACTIVITY_LAB_1"), need,
                                       text("NEWSERVER_ACTIVITY_LAB_2")),
                            style),
                      {89, 51});
                break;
            case 2: {
                // Only finish types 2 and 3 put a phrase in front; for any other type the sentence
                // starts directly with the next text.
                const std::string_view wording = row_.finishType == 2   ? "NEWSERVER_ACTIVITY_LAB_4"
                                                 : row_.finishType == 3 ? "NEWSERVER_ACTIVITY_LAB_5"
                                                                        : std::string_view{};
                place(this,
                      label(formatText("%s%s%d%s", wording.empty() ? "" : text(wording),
                                       text("NEWSERVER_ACTIVITY_LAB_6"), need, text("NEWSERVER_ACTIVITY_LAB_8")),
                            style),
                      {89, 51});
                break;
            }
            case 3: {
                // 1 and 10 have whole sentences of their own, set at height 40. Any other value,
                // say 5000, is written after a common opening and set at 51.
                const bool named = need == 1 || need == 10;
                const std::string words = need == 1    ? text("NEWSERVER_ACTIVITY_LAB_15")
                                          : need == 10 ? text("NEWSERVER_ACTIVITY_LAB_16")
                                                       : formatText("%s%d", text("NEWSERVER_ACTIVITY_LAB_17"), need);
                place(this, label(words, style), {30, named ? 40.f : 51.f}).anchor(kLeftMiddle);
                break;
            }
            case 4:
                place(this,
                      label(formatText("%s%d%s", text("NEWSERVER_ACTIVITY_LAB_10"), need,
                                       text("NEWSERVER_ACTIVITY_LAB_7")),
                            style),
                      {89, 51});
                // Starts at 0 of the goal until the first answer brings the real progress.
                countLabel_ =
                    place(this, label(formatText("%s%d/%d", text("NEWSERVER_ACTIVITY_LAB_11"), 0, need), kCount),
                          {89, 32}, 4)
                        .z(1);
                break;
            case 5:
                place(this, picture("9901003"), {52, 41});
                place(this, picture(lookUp(kDemonPictures, row_.demon)), {52, 41});
                place(this,
                      label(text("NEWSERVER_ACTIVITY_LAB_12") +
                                text(formatText("NEWSERVER_ACTIVITY_LAB_%d", row_.demon)) +
                                text("NEWSERVER_ACTIVITY_LAB_13"),
                            style),
                      {89, 41})
                    .anchor(kLeftMiddle);
                break;
            case kVipBenefitKind:
                // Takes the current number and then advances it, so the numbering follows the
                // order in which uiSetup creates the rows.
                place(this, label(formatText(text("NEWSERVER_ACTIVITY_VIP"), vipRowNumber()++), style), {16, 36})
                    .anchor(kLeftMiddle);
                break;
            default:
                place(this, label(formatText(text("NEWSERVER_ACTIVITY_TOTAL_COST"), need), style), {16, 36})
                    .anchor(kLeftMiddle);
                break;
        }
        // Until the server answers, all gifts count as left, such as 50/50. A negative total means
        // that the row has no count, and countLabel_ stays null.
        if (row_.kind <= 3 && row_.giftsTotal >= 0) {
            countLabel_ = place(this, label(countText(row_.giftsTotal, row_.giftsTotal), kCount), {89, 32}, 3).z(1);
        }
    }

    void showTip(int goodsId, int count, Vec2 point) {
        showSceneTip(tip_, goodsTipLines(goodsId, count), point, kTipTag);
    }
    void onDispose() override { removeSceneTip(tip_); }

    // A copy, so the row does not depend on later changes to the layer's rows_.
    NewServerActInfo row_;
    std::map<int, std::pair<Rect, int>> icons_;  // the first of each goods id
    engine::Label* countLabel_ = nullptr;
    ClaimButton* claim_ = nullptr;
    engine::Weak<GameTipsWidget> tip_;
};

bool NewServerUiLayer::init() {
    // Must precede uiSetup, which builds the rows that use up these numbers.
    vipRowNumber() = 5;
    // Rows handed in beforehand are kept; the tables are read only when there are none.
    if (rows_.kinds().empty()) rows_ = NewServerRows::readDataFromTable(vipBenefits_);
    uiSetup();
    observe(kNewServerEvent, &NewServerUiLayer::onNewServerEvent);
    // Comes after observe because it sends the first request, whose answer the observer has to
    // catch.
    childDelegate(vipBenefits_ ? kVipBenefitKind : 1);
    return true;
}

void NewServerUiLayer::uiSetup() {
    const EventFrame frame = buildEventFrame(*this, vipBenefits_ ? "14501023" : "14501009", true);
    frame.close->setOnPress([this] { removeFromParent(); });
    for (engine::Node* arrow : frame.arrows) arrow->setVisible(!vipBenefits_);
    details_[0] = frame.details[0];
    details_[1] = frame.details[1];
    place(label(text("NEWSERVER_ACTIVITY_LeaveTIME"), kTimeLeftStyle), {450, 58});

    kit::UiListBox* tabList = addTabList(this, 129);
    const auto& waiting = CurNewServerActivitiesInfo::getInstance()->kindsWithAward;
    for (const int kind : rows_.tabOrder(vipBenefits_)) {
        auto tab = engine::create<EventTab>(text(lookUp(kCaptions, kind)), EventTab::Press::CancelSelects,
                                            [this, kind] { childDelegate(kind); });
        // A tab starts with its effect on if its kind is in the shared set of kinds with an award
        // waiting. checkFlagIsAvailableByUid later removes kinds from that set.
        tab->stopOrStartEffect(waiting.contains(kind));
        tabs_[kind] = tab.get();
        tabList->addItem(tab);
    }
    for (auto& [kind, rows] : rows_.kinds()) {
        kit::UiListBox* list = addEntryList(this, 190);
        list->setTag(engine::Tag{80 + kind});
        // Every list is built at once and hidden; childDelegate then shows the one that belongs to
        // the selected kind.
        list->setVisible(false);
        lists_[kind] = list;
        for (const NewServerActInfo& row : rows) {
            auto block = engine::create<NewServerActivityAwardBlock>(row);
            // One map serves all kinds, so ids must be unique across them: a repeated id would
            // send its answers to the block made last.
            blocks_[row.id] = block.get();
            list->addItem(block);
        }
    }
}

// Null for a kind without a tab, and unlike operator[] the lookup adds no empty entry.
EventTab* NewServerUiLayer::tabOf(int kind) const {
    const auto found = tabs_.find(kind);
    return found == tabs_.end() ? nullptr : found->second;
}

void NewServerUiLayer::childDelegate(int kind) {
    selected_ = kind;
    for (const auto& [each, tab] : tabs_) tab->setSelectStatus(each == kind);
    // Both lines are emptied first, since the new kind may have fewer than two and would otherwise
    // keep the old words.
    details_[0]->setText("");
    details_[1]->setText("");
    const auto* rows = rows_.rowsOf(kind);
    if (rows) {
        // The first row speaks for the whole kind. "a#b#c" shows a and b, and further pieces are
        // left out.
        const std::vector<std::string> lines = splitText(rows->front().detail, "#");
        for (std::size_t i = 0; i < lines.size() && i < 2; ++i) details_[i]->setText(lines[i]);
        // Shows the time kept from the last answer, if any, until the reply to the request below
        // replaces it.
        showTimeLeft(rows->front().timeLeft);
    } else {
        showTimeLeft("");
    }
    for (const auto& [each, list] : lists_) list->setVisible(each == kind);
    network().postNewServerGetActivityInfo(kind);
}

void NewServerUiLayer::showTimeLeft(const std::string& words) {
    if (timeLeft_) timeLeft_->removeFromParent();
    timeLeft_ = place(label(words, kTimeLeftStyle), {510, 58}, 99).anchor(kLeftMiddle).z(2);
}

void NewServerUiLayer::onNewServerEvent(const NotifyData* data) {
    if (!data) return;
    if (data->is(NewServerEvent::Info)) {
        if (const auto* info = data->as<NewServerGetInfo>()) updateActivityInfo(*info);
    } else if (data->is(NewServerEvent::Claimed)) {
        if (const auto* claim = data->as<NewServerClaim>()) onClaimed(*claim);
    }
}

void NewServerUiLayer::updateActivityInfo(const NewServerGetInfo& info) {
    auto found = rows_.kinds().find(info.kind);
    // The check for an empty list protects the calls to front() below.
    if (found == rows_.kinds().end() || found->second.empty()) return;
    const std::string words = info.secondsLeft < 1 ? std::string{text("NEWSERVER_ACTIVITY_LAB_14")}
                                                   : timeLeftText(info.secondsLeft, MinuteRounding::Up);
    // Stored in the first row, where childDelegate looks for it, so that returning to this tab
    // shows a time at once.
    found->second.front().timeLeft = words;
    // A late answer for a kind that is no longer shown keeps the shown kind's time.
    if (info.kind == selected_) showTimeLeft(words);
    for (const NewServerNetworkActInfo& entry : info.entries) {
        const auto block = blocks_.find(entry.id);
        // An entry is used only if it has a block and its row belongs to the kind that was
        // answered; others are skipped.
        if (block != blocks_.end() && rows_.findRow(entry.id) && rows_.findRow(entry.id)->kind == info.kind) {
            block->second->updateUi(entry);
        }
    }
    // Runs after the blocks are updated. When apply reports a sold-out row, its kind may have
    // nothing left to claim, so the flags are checked again.
    if (const std::optional<int> soldOut = rows_.apply(info)) checkFlagIsAvailableByUid(*soldOut);
}

void NewServerUiLayer::onClaimed(const NewServerClaim& claim) {
    const auto block = blocks_.find(claim.id);
    if (block == blocks_.end()) return;
    const bool granted = claim.result == 0;
    // A refusal passes Again and goes on to the tip for its result. If answered returns false,
    // nothing more is done.
    if (!block->second->claim().answered(granted ? ClaimButton::After::Done : ClaimButton::After::Again)) return;
    if (!granted) {
        showResultTip(claim.result, kClaimTips);
        return;
    }
    block->second->claim().showTaken();
    if (claim.awards.empty()) return;
    flyGoods(claim.awards);
    checkFlagIsAvailableByUid(claim.id);
}

// Called after a claim and after a row sells out. Nothing changes unless rows_ reports that the
// row's kind has been cleared; then the tab, the shared set and the HUD are brought up to date in
// turn.
void NewServerUiLayer::checkFlagIsAvailableByUid(int id) {
    const std::optional<int> cleared = rows_.checkFlagIsAvailableByUid(id);
    if (!cleared) return;
    if (EventTab* tab = tabOf(*cleared)) tab->stopOrStartEffect(false);
    auto& waiting = CurNewServerActivitiesInfo::getInstance()->kindsWithAward;
    // Erased before the test for empty below, so that clearing the last waiting kind also ends the
    // HUD's effect. It precedes the HUD check too, so the set is right even when there is no HUD.
    waiting.erase(*cleared);
    CityHud* hud = cityHud();
    if (!hud) return;
    if (*cleared == kVipBenefitKind) hud->showVipBenefitEffect(false);
    if (waiting.empty()) hud->showNewServerActivitiesEffect(false);
}

void NewServerUiLayer::onClosing() {
    // The next init puts the counter back to 5 before it builds any row.
    vipRowNumber() = 0;
}

}  // namespace oblin
