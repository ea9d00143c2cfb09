/*
 * Shows the player's VIP standing above two tabs, the awards of the levels and the rights of one
 * level at a time. initExt reads the awards from the database into the shared CVIPInfo, observes
 * the two answers and asks for the VIP info; initInfo fills the header and opens the award tab
 * when that answer is good. The tabs replace each other's nodes, which are found again by tag.
 * claim_ points into the award page, so it is valid only while that page stands, and clearAward
 * resets it together with the page.
 */
#include "screens/events/CVIPViewerUILayer.h"

#include "base/Text.h"
#include "core/SQLiteManager.h"
#include "model/account/CVIPInfo.h"
#include "model/goods/BagView.h"
#include "model/goods/Decoders.h"
#include "net/NetworkManager.h"
#include "screens/events/ClaimButton.h"
#include "screens/events/EventGoods.h"
#include "ui/ItemTips.h"
#include "ui/Layout.h"
#include "ui/kit/UiListBox.h"
#include "ui/widgets/CNaughtyNum.h"
#include "ui/widgets/Progress.h"
#include "ui/widgets/TabButton.h"

namespace oblin {
namespace {

namespace kit = com::tavelin;

// Marks the children that are rebuilt, so that they can be removed by tag without a pointer being
// kept to each. A new rebuilt child needs a tag of its own and a place in the matching removal
// loop.
enum Tag {
    Level = 3,
    Shortfall = 4,
    NextLevel = 5,
    Figures = 6,
    AwardPage = 7,
    RightsPage = 8,
    RightsHeader = 9,
    Previous = 10,
    Next = 11,
    Bar = 12
};

constexpr Color kCream{238, 231, 205};
constexpr int kDigits = 1351101001;
constexpr int kAwardType = 0;
constexpr Size kTable{569, 230};
constexpr Size kAwardRow{569, 81};
constexpr Size kRightRow{569, 25};
// The rows under the frame's top edge: the level beside the medal, the bar, and what the next level costs, beside the
// tabs.
constexpr float kLevelRow = 357;
constexpr Vec2 kBarAt{306, 333};
constexpr Vec2 kShortfallAt{240, 309};

TextStyle viewerText(float size, Color color) {
    return bold(size, color);
}

// Returns null when the level has no entry or none of kAwardType. initInfo relies on this to
// recognise the top level. The pointer leads into CVIPInfo's map, so it must not be kept across
// getAwardInfoFromDB, which clears that map.
const GoodsCounts* levelAward(int level) {
    const auto& awards = CVIPInfo::getInstance()->awards;
    const auto found = awards.find(level);
    if (found == awards.end()) return nullptr;
    const auto award = found->second.find(kAwardType);
    return award == found->second.end() ? nullptr : &award->second.goods;
}

// One level's award: its goods, whose tips open on a touch, and the claim that only the player's level may use.
class CVIPAwardDetail : public kit::UiObject {
public:
    // claimOut is written only by the row of the player's own level; the other rows leave it
    // alone. If no row matches, it keeps the null that clearAward gave it.
    bool init(int level, std::function<void()> claim, ClaimButton** claimOut) {
        setSize(kAwardRow);
        setAnchor(kMiddle);
        place(this, picture("12801009"), {44, 44});
        place(this, CNaughtyNum::create(kDigits, level, {89, 44}, 20), {});
        if (const GoodsCounts* goods = levelAward(level)) {
            float x = 161;
            for (const auto& [goodsId, count] : *goods) {
                place(this, picture("9901003"), {x, 44});
                std::string icon;
                if (BagView::getResByID(icon, goodsId)) {
                    place(this, goodsIcon(goodsId), {x, 44});
                    addGoodsCount(this, count, {x, 44});
                    place(this, goodsGlow(goodsId), {x, 44}).z(1);
                }
                // Each box is as wide as the step between goods, so neighbours meet without a gap:
                // the first good, at 161, covers 127 to 195 and the next begins at 195. The box is
                // added even if the good has no icon, so its tip still opens.
                icons_.push_back({goodsId, Rect{{x - 34, 10}, {68, 68}}});
                x += 68;
            }
        }
        claim_ = place(this, ClaimButton::create(std::move(claim)), {517, 44}).z(2).get();
        const CVIPInfo& vip = *CVIPInfo::getInstance();
        const bool own = level == vip.level;
        // Needs claim_, which is why it follows the button's creation. All three conditions must
        // hold: the player's own level, an award available, and none taken yet.
        setBtnEnable(own && vip.awardAvailable && !vip.awardTaken);
        if (own) *claimOut = claim_;
        place(this, picture("12801010"), {283, 2});
        return true;
    }

    void setBtnEnable(bool enabled) { claim_->setClaimable(enabled); }

    bool onTouchBegan(const engine::Touch&) override { return true; }
    void onTouchEnded(const engine::Touch& touch) override { tableCellTouched(touch.location); }

private:
    // The tip of the goods under the touch.
    void tableCellTouched(Vec2 location) {
        // The boxes are in the row's own coordinates, so the touch is converted for the test,
        // while the tip is given the unconverted location.
        const Vec2 at = toLocal(location);
        for (const auto& [goodsId, box] : icons_) {
            if (box.contains(at)) return ItemTips::show(goodsId, location);
        }
    }

    std::vector<std::pair<int, Rect>> icons_;
    ClaimButton* claim_ = nullptr;
};

// One line of a level's rights.
class CVIPAwardCell : public kit::UiObject {
public:
    bool init(const std::string& line) {
        setSize(kRightRow);
        setAnchor(kMiddle);
        place(this, label(line, viewerText(17, kCream)), {22, 0}).anchor(kLeftBottom);
        return true;
    }
};

// A list of the table's size, centred on the place of its lower left corner.
kit::UiListBox* createList(engine::Node* parent, Vec2 corner, float rowGap) {
    // The list is placed by its middle, so half the table is added to the corner: {24, 35} becomes
    // {308.5, 150}.
    auto* list = place(parent, kit::UiListBox::createWithSize(kTable, rowGap, kit::UiStyleEnum::Vertical),
                       corner + Vec2{kTable.width / 2, kTable.height / 2})
                     .get();
    list->setItemAlignment(kit::UiListBox::Alignment::Center);
    return list;
}

// The awards of every level, a row each; the player's own level is the row in view.
class CVIPAwardViewWidget : public engine::Node {
public:
    bool init(std::function<void()> claim, ClaimButton** claimOut) {
        initView(std::move(claim), claimOut);
        return true;
    }

private:
    void initView(const std::function<void()>& claim, ClaimButton** claimOut) {
        kit::UiListBox* list = createList(this, {24, 35}, 0);
        int own = 0;
        for (const auto& [level, award] : CVIPInfo::getInstance()->awards) {
            // Counts the rows that come before the player's own, for the map runs in order of
            // level. At level 3, levels 1 and 2 are counted and own is 2, the index of the third
            // row; at level 0 it stays 0.
            if (level < CVIPInfo::getInstance()->level) ++own;
            list->addItem(engine::create<CVIPAwardDetail>(level, claim, claimOut));
        }
        list->showItem(own);
    }
};

// The rights of one level, a line a row.
class CVIPRightViewWidget : public engine::Node {
public:
    bool init(const std::vector<std::string>& lines) {
        initView(lines);
        return true;
    }

private:
    void initView(const std::vector<std::string>& lines) {
        kit::UiListBox* list = createList(this, {24, 30}, kRightRow.height);
        for (const std::string& line : lines) list->addItem(engine::create<CVIPAwardCell>(line));
    }
};

}  // namespace

bool CVIPViewerUILayer::init() {
    setSize({618, 380});
    initBG();
    initExt();
    return true;
}

void CVIPViewerUILayer::initBG() {
    place(picture("12801020")).anchor(kLeftBottom);
    place(picture("12801006"), {308, 412});
    place(picture("12801023"), {308, 412});
    place(picture("12801001"), {84, 352});
    place(picture("12801024"), {7, 356});
    place(picture("12801024"), {612, 356});
    place(label(text("VIP_VIEWER_LEVEL_TITLE"), viewerText(17, kCream)), {158, kLevelRow}).anchor(kLeftMiddle);
}

void CVIPViewerUILayer::initExt() {
    place(button(kCloseButton), {598, 392}, 2).onPress([this] { removeFromParent(); });
    createTab();
    // The awards must be there before the info is answered, because initInfo looks up the next
    // level's award and builds the rows from them.
    getAwardInfoFromDB();
    observe(kVipInfoAnswered, &CVIPViewerUILayer::onGetVIPInfoCompleted);
    observe(kVipAwardAnswered, &CVIPViewerUILayer::onGetVIPAwardCompleted);
    // Sent last, once the observers stand ready for its answer.
    network().postGetVIPInfo();
}

void CVIPViewerUILayer::createTab() {
    tabs_ = place(TabButton::create());
    tabs_->addButton({75, 297}, "9901030", "9901031", "12801022", "12801022");
    tabs_->addButton({173, 297}, "9901030", "9901031", "12801021", "12801021");
    tabs_->setDelegate(this);
}

void CVIPViewerUILayer::getAwardInfoFromDB() {
    auto& awards = CVIPInfo::getInstance()->awards;
    // CVIPInfo outlives this window, so awards from an earlier opening are dropped before they are
    // read again.
    awards.clear();
    int level = 0;
    for (const sql::Row& row : db().query("select AWARD_CONF from tbl_vip_init order by LEVEL")) {
        // The level is counted from the order of the rows, starting at 1, and is not read from the
        // table; the table must therefore have one row per level without gaps.
        Helper::decodeAward(row.getText("AWARD_CONF"), awards[++level]);
    }
}

void CVIPViewerUILayer::getRightInfoFromDB() {
    int level = 0;
    for (const sql::Row& row : db().query("select DESCRIPTION from tbl_VIP_desc_init order by LEVEL")) {
        // Levels are counted as for the awards. Empty pieces are dropped, so a description of
        // a##b# gives the two lines a and b.
        rights_[++level] = splitText(row.getText("DESCRIPTION"), "#", Pieces::DropEmpty);
    }
}

void CVIPViewerUILayer::onGetVIPInfoCompleted(const NetworkState* state) {
    if (state && state->ok()) initInfo();
}

void CVIPViewerUILayer::initInfo() {
    // The answer may come more than once, so the old header is removed before a new one is built
    // over the same places.
    for (const Tag tag : {Bar, Level, Shortfall, NextLevel, Figures}) removeChildByTag(tag);
    clearAward();
    const CVIPInfo& vip = *CVIPInfo::getInstance();
    // A level is the top one when no award is listed for the level after it.
    const bool topLevel = !levelAward(vip.level + 1);
    createProgress(topLevel);
    place(label(formatText("VIP%d%s", vip.level, text("VIP_VIEWER_VIP")), viewerText(17, kYellow)), {261, kLevelRow},
          Level)
        .anchor(kLeftMiddle);
    // At level 3 with 400 recharged of 1000, the line names a shortfall of 600 and VIP4, and the
    // bar reads 400/1000. With nothing left to pay, all three labels are left out.
    if (!topLevel && vip.nextLevelYuanbao - vip.rechargedYuanbao > 0) {
        engine::Label* shortfall =
            place(label(formatText("%s%d%s", text("VIP_VIEWER_MORE"), vip.nextLevelYuanbao - vip.rechargedYuanbao,
                                   text("VIP_VIEWER_YB")),
                        viewerText(17, {255, 160, 0})),
                  kShortfallAt, Shortfall)
                .anchor(kLeftMiddle);
        place(label(formatText("VIP%d", vip.level + 1), viewerText(17, kRed)),
              kShortfallAt + Vec2{shortfall->width(), 0}, NextLevel)
            .anchor(kLeftMiddle);
        place(label(formatText("%d/%d", vip.rechargedYuanbao, vip.nextLevelYuanbao), viewerText(15, kCream)), kBarAt,
              Figures);
    }
    tabs_->changeState(0);
    initAward();
}

// At the top level there is no next one to fill towards.
void CVIPViewerUILayer::createProgress(bool topLevel) {
    const CVIPInfo& vip = *CVIPInfo::getInstance();
    // One of one stands for a full bar.
    const float full = topLevel ? 1.f : static_cast<float>(vip.nextLevelYuanbao);
    const float now = topLevel ? 1.f : static_cast<float>(vip.rechargedYuanbao);
    place(Progress::create(full, now, "12801003", kBarAt, "12801002", kBarAt), {}, Bar).with([](Progress& bar) {
        bar.fillFromLeft();
    });
}

void CVIPViewerUILayer::initAward() {
    clearRight();
    // Also sets claim_ to null before the new page writes its own button there.
    clearAward();
    const auto claim = [this] {
        ItemTips::close();
        network().postGetVIPAward();
    };
    place(engine::create<CVIPAwardViewWidget>(claim, &claim_), {}, AwardPage);
}

void CVIPViewerUILayer::onGetVIPAwardCompleted(const NetworkState* state) {
    CVIPInfo& vip = *CVIPInfo::getInstance();
    const bool granted = state && state->ok();
    // answered returns false when the button has no request out, and the answer then changes
    // nothing here. A refusal enables the button again unless the award is already marked as
    // taken.
    if (!claim_ || !claim_->answered(granted || vip.awardTaken ? ClaimButton::After::Done : ClaimButton::After::Again))
        return;
    if (!granted) return;
    // Recorded in the shared info, so that award rows built later, as on a return to this tab,
    // start with the claim disabled.
    vip.awardTaken = true;
    vip.awardAvailable = false;
    if (const GoodsCounts* goods = vip.level >= 1 ? levelAward(vip.level) : nullptr) flyGoods(*goods);
}

void CVIPViewerUILayer::initRight() {
    // Pages count from 0 and levels from 1: level 3 opens page 2, and level 0 opens page 0, the
    // rights of level 1.
    rightsPage_ = std::max(CVIPInfo::getInstance()->level - 1, 0);
    // Read on the first visit to the tab and kept for the later ones.
    if (rights_.empty()) getRightInfoFromDB();
    initRightPage();
}

void CVIPViewerUILayer::initRightPage() {
    clearRight();
    // Looked up with find, because indexing would add an empty level to rights_, whose size is the
    // limit for turning pages.
    const auto lines = rights_.find(rightsPage_ + 1);
    place(engine::create<CVIPRightViewWidget>(lines != rights_.end() ? lines->second : std::vector<std::string>{}), {},
          RightsPage);
    engine::Sprite* header = place(picture("12801007"), {48, 258}, RightsHeader).anchor(kLeftBottom);
    place(header, picture("12801009"), {52, 0}).anchor(kLeftBottom).scale(0.6f);
    place(header, CNaughtyNum::create(kDigits, rightsPage_ + 1, {100, 9}, 20, 0.6f), {});
    // From page 9 on the level has two digits, so the picture after the number moves 12 to the
    // right.
    place(header, picture("12801008"), {rightsPage_ >= 9 ? 124.f : 112.f, 0}).anchor(kLeftBottom);
    place(darkButton("9901005"), {32, 160}, Previous).rotated(270).onPress([this] { refreshCurPage(false); });
    place(darkButton("9901005"), {582, 160}, Next).rotated(90).onPress([this] { refreshCurPage(true); });
}

void CVIPViewerUILayer::refreshCurPage(bool next) {
    ItemTips::close();
    const int wanted = rightsPage_ + (next ? 1 : -1);
    // With ten levels the pages run from 0 to 9, and a step to -1 or 10 is ignored.
    if (wanted < 0 || wanted >= static_cast<int>(rights_.size())) return;
    rightsPage_ = wanted;
    initRightPage();
}

void CVIPViewerUILayer::onTabButtonDown(unsigned index) {
    ItemTips::close();
    if (index == 0) {
        initAward();
    } else {
        // initRight removes only an earlier rights page, so the award page has to be cleared here.
        clearAward();
        initRight();
    }
}

void CVIPViewerUILayer::clearAward() {
    removeChildByTag(AwardPage);
    // The button went with the page; the null tells onGetVIPAwardCompleted that there is none to
    // answer.
    claim_ = nullptr;
}

void CVIPViewerUILayer::clearRight() {
    for (const Tag tag : {RightsPage, RightsHeader, Previous, Next}) removeChildByTag(tag);
}

void CVIPViewerUILayer::onClosing() {
    ItemTips::close();
}

}  // namespace oblin
